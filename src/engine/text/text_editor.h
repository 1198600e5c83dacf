#pragma once

#include <string>
#include <string_view>

namespace hollin {

struct KeyStroke;

/// A text with a caret and a selection, and what the keys do to them. Places count code points.
class TextEditor {
public:
    enum class Content { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    enum class Outcome { Editing, Submitted, Cancelled };

    /// What typing and pasting obey. A password cannot be copied.
    Content content = Content::Standard;
    int characterLimit = 0;  ///< None unless positive.
    bool multiLine = false;
    bool readOnly = false;

    const std::u32string& characters() const { return text_; }
    std::string text() const;

    /// Replaces all, by the rules of typing.
    void setText(std::string_view text);

    int caret() const { return caret_; }
    int selectionStart() const { return std::min(caret_, anchor_); }
    int selectionEnd() const { return std::max(caret_, anchor_); }

    /// With `selecting`, the selection reaches from where it began to the new place.
    void moveCaret(int place, bool selecting = false);
    void selectAll();

    Outcome apply(const KeyStroke& stroke);

private:
    int length() const { return static_cast<int>(text_.size()); }
    int lineStart(int place) const;
    int lineEnd(int place) const;
    bool accepts(char32_t character) const;
    void insert(std::string_view text);
    void type(std::string_view text);
    void erase(int step);
    void applyShortcut(const KeyStroke& stroke);
    void applyMovement(const KeyStroke& stroke);

    std::u32string text_;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace hollin
