/*
 * Runs the enabled components' onGUI() once a frame and paints what they drew later on. One
 * Overlay for the process keeps the held rectangle, the focused text field, a shared editor and
 * the recorded shapes. A control tests the pointer, records its shapes and returns its result in
 * the same call. Because its rectangle is its identity, a control that moves or changes size loses
 * its press and its focus. Shapes are painted in the order of the calls, so later ones cover
 * earlier ones.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/render/draw_source.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/frame_loop.h"
#include "engine/text/font.h"
#include "engine/text/text_editor.h"
#include "engine/text/text_generator.h"

namespace hollin {
namespace {

constexpr Color panelColor{0, 0, 0, 0.6f};
constexpr Color controlColor{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color heldColor{0.45f, 0.45f, 0.45f, 0.9f};
constexpr Color markColor{0.9f, 0.9f, 0.9f, 1};
constexpr float markSize = 14;
constexpr float inset = 4;

/// Between the GUI's rectangles, which count from the top, and the screen's.
Rect flipped(Rect place) {
    // On a screen 600 high, a rectangle at 10 with height 20 goes to 570. Applied twice it gives
    // the first rectangle back, which textField() relies on.
    return {place.x, Screen::size().y - place.yMax(), place.width, place.height};
}

bool isPointerIn(Rect place) {
    return flipped(place).contains(Input::mousePosition().xy());
}

Rect widthInset(Rect place, float left) {
    return {place.x + left, place.y, place.width - left, place.height};
}

/// Runs the pass of each frame, and keeps what that drew until it is painted.
class Overlay final : public DrawSource {
public:
    Overlay() {
        FrameLoop::at(Phase::Layout).add([this] { runPass(); });
        setListed(true);
    }

    static Overlay& get() { return processWide<Overlay>(); }

    /// Whether the press that is going on, or ends in this frame, began on this control. Of several, the top one has
    /// it.
    bool holds(Rect place) {
        if (Input::getMouseButtonDown(0) && isPointerIn(place)) {
            // In the frame of the press each control under the pointer overwrites this, so the one
            // called last, which is painted on top, keeps it for the following frames.
            held_ = place;
        }
        return held_ == place;
    }

    // holds() must run first, since it may record a press in this very frame. The release counts
    // only over the control, so dragging off it cancels the click.
    bool isClicked(Rect place) { return holds(place) && Input::getMouseButtonUp(0) && isPointerIn(place); }

    void fill(Rect place, Color color) {
        const auto quad = quadOf(flipped(place), {0, 0, 1, 1}, Color32::from(color * GUI::color));
        shapes_.push_back({{quad.begin(), quad.end()}});
    }

    // Typed text is laid out without rich text, so tags appear as they were written, and it is
    // clipped to its rectangle. Other text may run over the edges.
    GeneratedText write(Rect place, std::string_view text, const GUIStyle& style, bool isTyped = false) {
        const TextSettings settings{.area = flipped(place),
                                    .fontSize = style.fontSize,
                                    .color = style.textColor * GUI::color,
                                    .alignment = style.alignment,
                                    .horizontalOverflow = HorizontalWrapMode::Overflow,
                                    .verticalOverflow = VerticalWrapMode::Overflow,
                                    .richText = !isTyped};
        GeneratedText generated = TextGenerator::generate(*Font::builtIn(), text, settings);
        Shape shape{{}, Font::builtIn()->texture(), isTyped ? std::optional(settings.area) : std::nullopt};
        for (const TextQuad& quad : generated.quads) {
            std::ranges::copy(quadOf(quad.area, quad.uv, quad.color), std::back_inserter(shape.vertices));
        }
        shapes_.push_back(std::move(shape));
        return generated;
    }

    std::vector<Handle<GuiComponent>> components;
    // The rectangle of the text field that is being typed in; at most one has the editor at a
    // time.
    std::optional<Rect> focused;
    TextEditor editor;

private:
    struct Shape {
        std::vector<Vertex> vertices;
        std::shared_ptr<Texture2D> texture;
        std::optional<Rect> clip;
    };

    void runPass() {
        // Cleared here and not after painting, so the shapes last until the next pass.
        shapes_.clear();
        // Goes through a copy because onGUI() may enable or disable components, which changes the
        // list. The test below then skips those that have gone or been disabled meanwhile.
        for (const Handle<GuiComponent>& component : std::vector(components)) {
            GUI::color = Color::white();
            if (component && component->isActiveAndEnabled()) {
                runGuarded([&] { component->onGUI(); });
            }
        }
        // Let go only after all components have run, so that a control still holds its press in
        // the frame of the release.
        if (!Input::getMouseButton(0)) {
            held_.reset();
        }
    }

    void enqueueOverlay(DrawQueue& queue) override {
        if (!shapes_.empty()) {
            queue.add(*this, {INT_MAX});
        }
    }

    void paint(Painter& painter, int) override {
        for (const Shape& shape : shapes_) {
            painter.draw({.geometry = {shape.vertices},
                          .texture = shape.texture.get(),
                          .clip = shape.clip,
                          .ignoresDepth = true});
        }
    }

    std::optional<Rect> held_;
    std::vector<Shape> shapes_;
};

/// What is being typed outlives the caller's own version of it: "1." must not turn back into "1" between two keys.
void edit(Overlay& overlay, Rect place, const std::string& text) {
    // The press is held for several frames; without the second test each of them would load the
    // caller's text again over what has been typed.
    if (overlay.holds(place) && overlay.focused != place) {
        overlay.focused = place;
        // The editor takes the caller's text only here, when the focus arrives.
        overlay.editor.setText(text);
    } else if (overlay.focused == place && Input::getMouseButtonDown(0) && !isPointerIn(place)) {
        // A press elsewhere ends the focus. If a field called earlier has just taken it, focused
        // no longer equals this place and stays as it is.
        overlay.focused.reset();
    }
    for (const KeyStroke& stroke : Input::keyStrokes()) {
        // Tested for each stroke: once one ends the editing, the rest of the frame's strokes are
        // ignored.
        if (overlay.focused == place && overlay.editor.apply(stroke) != TextEditor::Outcome::Editing) {
            overlay.focused.reset();
        }
    }
}

}  // namespace

void GuiComponent::onEnable() {
    // Components are called in the order in which they were enabled, so the latest draws on top.
    Overlay::get().components.emplace_back(this);
}

void GuiComponent::onDisable() {
    std::erase(Overlay::get().components, this);
}

void GUI::label(Rect place, std::string_view text, const GUIStyle& style) {
    Overlay::get().write(place, text, style);
}

void GUI::box(Rect place, std::string_view text, const GUIStyle& style) {
    Overlay::get().fill(place, panelColor);
    label(place, text, style);
}

bool GUI::button(Rect place, std::string_view text, const GUIStyle& style) {
    Overlay& overlay = Overlay::get();
    overlay.fill(place, overlay.holds(place) ? heldColor : controlColor);
    label(place, text, style);
    return overlay.isClicked(place);
}

bool GUI::toggle(Rect place, bool isOn, std::string_view text, const GUIStyle& style) {
    Overlay& overlay = Overlay::get();
    // The inequality flips the value on a click: on and clicked gives off, on and not clicked
    // stays on.
    const bool isOnNow = isOn != overlay.isClicked(place);
    overlay.fill({place.x, place.center().y - markSize / 2, markSize, markSize}, isOnNow ? markColor : controlColor);
    label(widthInset(place, markSize + inset), text, style);
    return isOnNow;
}

std::string GUI::textField(Rect place, const std::string& text, const GUIStyle& style) {
    Overlay& overlay = Overlay::get();
    const bool hadFocus = overlay.focused == place;
    edit(overlay, place, text);
    const bool hasFocus = overlay.focused == place;
    // In the frame in which the focus ends, hadFocus still picks the editor's text, so the last
    // change reaches the caller. From the next frame on the caller's own text is shown.
    const std::string shown = hadFocus || hasFocus ? overlay.editor.text() : text;
    overlay.fill(place, hasFocus ? heldColor : controlColor);
    const GeneratedText written = overlay.write(widthInset(place, inset), shown, style, true);
    if (hasFocus) {
        const Rect caret = written.caretAt(overlay.editor.caret());
        // The caret comes in screen coordinates and fill() flips what it gets, so it is flipped
        // beforehand. The limit keeps its one pixel inside the right edge.
        overlay.fill(flipped({std::min(caret.x, place.xMax() - 1), caret.y, 1, caret.height}), markColor);
    }
    return shown;
}

float GUI::horizontalSlider(Rect place, float value, float left, float right) {
    Overlay& overlay = Overlay::get();
    const float first = place.x + markSize / 2;
    const float last = place.xMax() - markSize / 2;
    if (overlay.holds(place)) {
        // Only the start of the press had to be on the slider, so a drag may leave it. With a
        // place from 0 to 114 the knob's centre runs from 7 to 107; a pointer at 32 is a quarter
        // of the way, or 2.5 between 0 and 10.
        value = lerp(left, right, inverseLerp(first, last, Input::mousePosition().x));
    }
    const Vector2 knob{lerp(first, last, inverseLerp(left, right, value)), place.center().y};
    overlay.fill({place.x, knob.y - inset / 2, place.width, inset}, controlColor);
    overlay.fill({knob.x - markSize / 2, knob.y - markSize / 2, markSize, markSize}, markColor);
    return value;
}

}  // namespace hollin
