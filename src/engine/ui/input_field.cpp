/*
 * Lets the user edit text that may be larger than the component showing it. The editor holds the
 * whole text, and showText() lays all of it out, picks a window around the caret and gives just
 * that part to the text component. firstShown_ links the two: a place in the component plus
 * firstShown_ is a place in the editor. Selection events start and end the focus, key strokes go
 * to the editor while it lasts, and the late update follows outside changes and draws the caret.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "base/text.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"

namespace hollin {

/// The caret, or the bands of the selection.
class CaretGraphic final : public Graphic {
public:
    // Otherwise the caret could catch pointer events meant for the field beneath it.
    CaretGraphic() { raycastTarget = false; }

    void setBands(std::vector<Rect> bands) { change(bands_, std::move(bands)); }

    void populateMesh(VertexHelper& mesh) override {
        for (Rect band : bands_) {
            mesh.addQuad(quadOf(band, {0, 0, 1, 1}, Color32::from(color())));
        }
    }

private:
    std::vector<Rect> bands_;
};

namespace {

constexpr float blinkSeconds = 1;

/// The characters from `first` up to `end`.
struct ShownPart {
    int first;
    int end;
};

/// Moves the window from `first` just far enough to hold the caret.
ShownPart windowOfLine(const GeneratedText& text, float width, int first, int caret, int length) {
    // The distance between two caret places in the layout of the whole text.
    const auto span = [&](int from, int to) { return text.caretAt(to).x - text.caretAt(from).x; };
    ShownPart window{std::min(first, caret), caret};
    // With characters 10 wide, a width of 50 and the caret at 8, first rises from 0 to 3.
    while (window.first < caret && span(window.first, caret) > width) {
        ++window.first;
    }
    while (window.end < length && span(window.first, window.end + 1) <= width) {
        ++window.end;
    }
    // Fills the room that deleting at the end leaves: with 6 characters left and first at 3, first
    // goes back to 1.
    while (window.first > 0 && span(window.first - 1, window.end) <= width) {
        --window.first;
    }
    return window;
}

/// The text component itself drops the lines that lie below it.
ShownPart windowOfLines(const GeneratedText& text, float height, int first, int caret, int length) {
    const float caretBottom = text.caretAt(caret).y;
    int start = 0;
    for (const TextLine& line : text.lines) {
        // Start never passes the caret's line, so a caret above the old window pulls the window up
        // to it.
        start = line.sourceIndex <= caret ? line.sourceIndex : start;
        // Stops at the first line, from the old start on, from which the caret's line still fits.
        // With lines of 20, a height of 50 and the caret on the fifth line, the third needs 60 and
        // the fourth 40, so the fourth becomes the top.
        if (line.sourceIndex >= first && line.top - caretBottom <= height) {
            break;
        }
    }
    return {start, length};
}

}  // namespace

void InputField::setText(const std::string& text) {
    const std::string before = editor_.text();
    if (text == before) {
        return;
    }
    setTextWithoutNotify(text);
    // Compared again because the editor may not have kept the text as given; listeners hear only
    // of a real change.
    if (const std::string after = editor_.text(); after != before) {
        onValueChanged(after);
    }
}

void InputField::setTextWithoutNotify(const std::string& text) {
    editor_.setText(text);
    showText();
}

void InputField::setCaretPosition(int place) {
    editor_.moveCaret(place);
    showText();
}

void InputField::activate() {
    // The flag is set before select(), whose OnSelect() calls this again; that second call then
    // does nothing.
    if (isUsable() && !std::exchange(isFocused_, true)) {
        // Kept so that a cancelled edit can go back to it.
        textAtFocus_ = text();
        editor_.selectAll();
        showText();
        select();
    }
}

void InputField::deactivate() {
    // The flag is cleared first, so showText() returns to the start of the text, and onEndEdit
    // comes once for each focus, after the field has settled.
    if (std::exchange(isFocused_, false)) {
        destroy(caret_ ? &caret_->sceneObject() : nullptr);
        caret_ = nullptr;
        showText();
        onEndEdit(text());
    }
}

void InputField::OnPointerDown(PointerEventData& event) {
    // Read before the base class runs, since that may select and so activate the field. The click
    // that brings the focus then leaves all text selected, and only a later one places the caret.
    const bool wasFocused = isFocused_;
    Selectable::OnPointerDown(event);
    if (wasFocused) {
        pointAt(event, false);
    } else if (event.button == InputButton::Left) {
        activate();
    }
}

void InputField::OnSelect(BaseEventData& event) {
    Selectable::OnSelect(event);
    activate();
}

void InputField::OnDeselect(BaseEventData& event) {
    Selectable::OnDeselect(event);
    deactivate();
}

void InputField::OnUpdateSelected(BaseEventData& event) {
    event.used = isFocused_;
    // A copy, because the listeners called in the loop may run any code.
    for (const KeyStroke& stroke : std::vector(Input::keyStrokes())) {
        // An earlier stroke or its listener may have ended the focus; the remaining strokes are
        // then dropped.
        if (!isFocused_ || !isUsable()) {
            return;
        }
        const std::string before = text();
        const TextEditor::Outcome outcome = editor_.apply(stroke);
        if (outcome == TextEditor::Outcome::Cancelled) {
            // Restored before the comparison below, so listeners also hear of the text going back.
            editor_.setText(textAtFocus_);
        }
        showText();
        if (text() != before) {
            onValueChanged(text());
        }
        if (outcome != TextEditor::Outcome::Editing) {
            // Comes last, so onValueChanged precedes onEndEdit.
            deactivate();
        }
    }
}

void InputField::onEnable() {
    Selectable::onEnable();
    // Text set while the field was disabled was not shown, as showText() does nothing then.
    showText();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivate();
}

void InputField::onLateUpdate() {
    // Catches a replaced or resized text component, for which the old window no longer fits.
    if (textComponent && (textComponent != shownIn_ || textComponent->rectTransform().rect() != shownArea_)) {
        showText();
    }
    if (placeholder) {
        placeholder->setEnabled(editor_.characters().empty());
    }
    if (isFocused_ && textComponent) {
        showCaret();
    }
}

void InputField::onPropertyChanged() {
    Selectable::onPropertyChanged();
    showText();
}

void InputField::pointAt(const PointerEventData& event, bool selecting) {
    if (!isFocused_ || !textComponent || event.button != InputButton::Left) {
        return;
    }
    // Called for its effect alone: generated() is to match the text and size of now.
    textComponent->mesh();
    const GeneratedText& shown = textComponent->generated();
    const auto point = textComponent->rectTransform().screenToLocal(event.position, event.pressEventCamera());
    if (!point || shown.lines.empty()) {
        return;
    }
    // The nearest line counts first, then the nearest place on it.
    const auto distanceTo = [&](int place) {
        const Rect caret = shown.caretAt(place);
        // Pairs compare their first parts first, so a place on the nearer line wins however far
        // away it is sideways.
        return std::pair(std::abs(caret.center().y - point->y), std::abs(caret.x - point->x));
    };
    int nearest = 0;
    for (int place = codePointCount(textComponent->text()); place > 0; --place) {
        nearest = distanceTo(place) <= distanceTo(nearest) ? place : nearest;
    }
    // With firstShown_ at 3, the second place in the window is 5 in the whole text.
    editor_.moveCaret(firstShown_ + nearest, selecting);
    showText();
}

void InputField::showText() {
    if (!isActiveAndEnabled() || !textComponent) {
        return;
    }
    Text& label = *textComponent;
    label.setSupportRichText(false);
    label.setHorizontalOverflow(multiLine() ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    label.setVerticalOverflow(VerticalWrapMode::Truncate);
    shownIn_ = textComponent;
    shownArea_ = label.rectTransform().rect();
    // Restarts the blinking, so the caret is lit right after a key or a click.
    lastEditTime_ = Time::unscaledTime();

    const int length = static_cast<int>(editor_.characters().size());
    const bool isSecret = contentType() == ContentType::Password;
    // One star for each character keeps the places the same in both strings.
    const std::u32string all = isSecret ? std::u32string(length, '*') : editor_.characters();
    TextSettings settings = label.generationSettings();
    // Nothing may be cut off here, because the window is chosen from caret positions that can lie
    // outside the component.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const GeneratedText whole = TextGenerator::generate(*label.font(), fromCodePoints(all), settings);
    // Without focus the window goes back to the beginning.
    const int caret = isFocused_ ? editor_.caret() : 0;
    const ShownPart window = multiLine() ? windowOfLines(whole, shownArea_.height, firstShown_, caret, length)
                                         : windowOfLine(whole, shownArea_.width, firstShown_, caret, length);
    firstShown_ = window.first;
    label.setText(fromCodePoints(all.substr(window.first, window.end - window.first)));
}

void InputField::showCaret() {
    textComponent->mesh();
    const GeneratedText& shown = textComponent->generated();
    if (!caret_) {
        // Made when first needed and destroyed by deactivate(), so each focus has its own.
        caret_ = textComponent->sceneObject().createChild("Caret")->addComponent<CaretGraphic>();
    }
    // It shares the text's space.
    caret_->transform().setLocalPosition({});

    std::vector<Rect> bands;
    for (const TextQuad& quad : shown.quads) {
        const int place = firstShown_ + quad.sourceIndex;
        if (place >= editor_.selectionStart() && place < editor_.selectionEnd()) {
            const TextLine& line = shown.lines[quad.line];
            // Uses the advance and the line's height instead of the glyph's own box, so that
            // neighbouring bands join up.
            bands.push_back({quad.penX, line.top - line.height, quad.advance, line.height});
        }
    }
    caret_->setColor(bands.empty() ? textComponent->color() : selectionColor);
    // Lit in the first half of each second: 1.3 seconds after an edit the rest is 0.3 and it
    // shows, at 1.7 it does not.
    const bool isLit = repeat(Time::unscaledTime() - lastEditTime_, blinkSeconds) < blinkSeconds / 2;
    if (bands.empty() && isLit && !shown.lines.empty()) {
        bands.push_back(shown.caretAt(editor_.caret() - firstShown_));
        // One unit wide, or one pixel where that is more: at 0.5 pixels per unit the width is 2.
        bands.back().width = std::max(1.0f, 1 / textComponent->pixelsPerUnit());
    }
    caret_->setBands(std::move(bands));
}

}  // namespace hollin
