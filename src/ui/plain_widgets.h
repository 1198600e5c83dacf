#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hollin {

// The engine's controls under the names that the game's scripts and templates use.

class GUIDropdown final : public Dropdown {};
class GUIImage final : public Image {};
class InlineText final : public Text {};
class InlineManager final : public Component {};

class GUISlider final : public Slider {
public:
    void OnPointerUp(PointerEventData& event) override {
        Slider::OnPointerUp(event);
        Log::info("点击抬起");
    }
};

}  // namespace hollin
