#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/shapes.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace hollin {

/// A component that draws a debug overlay with `GUI`. A subclass that overrides `onEnable` or `onDisable` calls these.
class GuiComponent : public Component {
public:
    /// Once a frame while it is enabled, after the late updates.
    virtual void onGUI() = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUISkin {
    GUIStyle label;
    GUIStyle box{.alignment = TextAnchor::UpperCenter};
    GUIStyle button{.alignment = TextAnchor::MiddleCenter};
    GUIStyle toggle{.alignment = TextAnchor::MiddleLeft};
    GUIStyle textField{.alignment = TextAnchor::MiddleLeft};
};

/// Controls that are drawn, over everything else, by calling them from `onGUI` in every frame. Rectangles are in pixels
/// from the upper left corner of the screen, and a control is known from frame to frame by its rectangle.
class GUI {
public:
    /// Tints what follows. It is white again for each component; the skin stays as it is set.
    static inline Color color = Color::white();
    static inline GUISkin skin;

    static void label(Rect place, std::string_view text, const GUIStyle& style = skin.label);
    static void box(Rect place, std::string_view text, const GUIStyle& style = skin.box);

    /// True in the frame in which it is clicked.
    static bool button(Rect place, std::string_view text, const GUIStyle& style = skin.button);

    /// Each takes the present value and gives it back as the user has changed it.
    static bool toggle(Rect place, bool isOn, std::string_view text, const GUIStyle& style = skin.toggle);
    static std::string textField(Rect place, const std::string& text, const GUIStyle& style = skin.textField);
    static float horizontalSlider(Rect place, float value, float left, float right);
};

}  // namespace hollin
