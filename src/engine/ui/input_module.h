#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace hollin {

/// Feeds the event system of its object from the mouse, the fingers and the keys.
class StandaloneInputModule final : public Component {
public:
    /// For the event system, once a frame.
    void process(EventSystem& system);

    bool isPointerOverObject(int pointerId) const;

private:
    void processMouse(EventSystem& system);
    void processSecondFinger(EventSystem& system);
    void processKeys(EventSystem& system);

    /// The left button is also finger 0.
    std::array<Pointer, 3> buttons_{{{-1, InputButton::Left}, {-2, InputButton::Right}, {-3, InputButton::Middle}}};
    Pointer secondFinger_{1, InputButton::Left};
};

}  // namespace hollin
