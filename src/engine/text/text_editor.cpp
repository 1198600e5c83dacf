/*
 * Edits a text held as code points, with a caret and an anchor that enclose the selection. Keys
 * are sorted into typing, erasing, shortcuts and movement; all but movement change the text by way
 * of one insertion that replaces the selection and filters each character. Read-only is checked a
 * step above that insertion, so the program can still set the text while the user cannot. Lines
 * here end at line breaks, not where the display wraps.
 */
#include "engine/text/text_editor.h"

#include "base/text.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"

namespace hollin {

std::string TextEditor::text() const {
    return fromCodePoints(text_);
}

void TextEditor::setText(std::string_view text) {
    selectAll();
    insert(text);
}

void TextEditor::moveCaret(int place, bool selecting) {
    caret_ = clamp(place, 0, length());
    // An anchor left in place is what makes or extends a selection; otherwise both ends meet and
    // it is gone.
    anchor_ = selecting ? anchor_ : caret_;
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = length();
}

TextEditor::Outcome TextEditor::apply(const KeyStroke& stroke) {
    const bool isReturn = stroke.key == KeyCode::Return || stroke.key == KeyCode::KeypadEnter;
    if (stroke.key == KeyCode::Escape) {
        return Outcome::Cancelled;
    }
    if (isReturn && !multiLine) {
        return Outcome::Submitted;
    }
    // Tested before the control key, so a stroke that carries text is typed even with control
    // held.
    if (isReturn || !stroke.text.empty()) {
        type(isReturn ? "\n" : stroke.text);
    } else if (stroke.key == KeyCode::Backspace || stroke.key == KeyCode::Delete) {
        erase(stroke.key == KeyCode::Backspace ? -1 : 1);
    } else if (stroke.control) {
        applyShortcut(stroke);
    } else {
        applyMovement(stroke);
    }
    return Outcome::Editing;
}

int TextEditor::lineStart(int place) const {
    // A break at `place` itself ends this line, so the search begins one before it. On the first
    // line it finds nothing, and npos + 1 wraps round to 0.
    return place <= 0 ? 0 : static_cast<int>(text_.rfind('\n', place - 1) + 1);
}

int TextEditor::lineEnd(int place) const {
    // A place past the end is allowed, and gives the text's length.
    return static_cast<int>(std::min(text_.find('\n', place), text_.size()));
}

bool TextEditor::accepts(char32_t character) const {
    if (character < ' ') {
        return multiLine && character == '\n';
    }
    const bool isNumeral = character >= '0' && character <= '9';
    if (content == Content::Alphanumeric) {
        return isNumeral || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    }
    if (content != Content::IntegerNumber && content != Content::DecimalNumber) {
        return true;
    }
    // Nothing may go in front of the minus sign. A selected minus has been erased by now, so it
    // can be replaced.
    if (caret_ == 0 && text_.starts_with('-')) {
        return false;
    }
    const bool mayTakePoint = content == Content::DecimalNumber && text_.find('.') == text_.npos;
    return isNumeral || (character == '-' && caret_ == 0) || (character == '.' && mayTakePoint);
}

/// In place of the selection.
void TextEditor::insert(std::string_view text) {
    // The selection goes even when no new character is accepted, which is how erasing works.
    text_.erase(selectionStart(), selectionEnd() - selectionStart());
    moveCaret(selectionStart());
    for (char32_t character : toCodePoints(text)) {
        // Refused characters are skipped one by one: pasting "12a3" as an integer gives 123.
        if ((characterLimit <= 0 || length() < characterLimit) && accepts(character)) {
            text_.insert(text_.begin() + caret_, character);
            moveCaret(caret_ + 1);
        }
    }
}

void TextEditor::type(std::string_view text) {
    if (!readOnly) {
        insert(text);
    }
}

void TextEditor::erase(int step) {
    if (caret_ == anchor_ && !readOnly) {
        // Selects the neighbouring character for the empty insertion below to remove. At either
        // end of the text the caret cannot move, so nothing is selected or removed.
        moveCaret(caret_ + step, true);
    }
    type("");
}

void TextEditor::applyShortcut(const KeyStroke& stroke) {
    const bool canCopy = caret_ != anchor_ && content != Content::Password;
    if (stroke.key == KeyCode::A) {
        selectAll();
    } else if (stroke.key == KeyCode::V) {
        type(Clipboard::text());
    } else if (canCopy && (stroke.key == KeyCode::C || stroke.key == KeyCode::X)) {
        Clipboard::setText(fromCodePoints(text_.substr(selectionStart(), selectionEnd() - selectionStart())));
        // In a read-only text, cutting still copies but removes nothing.
        if (stroke.key == KeyCode::X) {
            type("");
        }
    }
}

void TextEditor::applyMovement(const KeyStroke& stroke) {
    // Without shift, a left or right arrow goes to that edge of the selection instead of one step
    // from the caret.
    const bool collapses = caret_ != anchor_ && !stroke.shift;
    const int start = lineStart(caret_);
    const int end = lineEnd(caret_);
    const int column = caret_ - start;
    switch (stroke.key) {
        case KeyCode::LeftArrow:
            return moveCaret(collapses ? selectionStart() : caret_ - 1, stroke.shift);
        case KeyCode::RightArrow:
            return moveCaret(collapses ? selectionEnd() : caret_ + 1, stroke.shift);
        case KeyCode::UpArrow:
            // Held to the upper line's end: in "abcd\nxy", the caret goes from 7 to 2. On the
            // first line `start - 1` is -1, which is clamped to the start of the text.
            return moveCaret(std::min(lineStart(start - 1) + column, start - 1), stroke.shift);
        case KeyCode::DownArrow:
            // In "abcd\nxy", 3 goes to 7, since the lower line is shorter. From the last line the
            // caret goes to the end of the text.
            return moveCaret(std::min(end + 1 + column, lineEnd(end + 1)), stroke.shift);
        case KeyCode::Home:
            return moveCaret(start, stroke.shift);
        case KeyCode::End:
            return moveCaret(end, stroke.shift);
        default:
            return;
    }
}

}  // namespace hollin
