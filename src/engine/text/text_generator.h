#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/shapes.h"
#include "engine/text/text_style.h"

namespace hollin {

class Font;

struct TextSettings {
    Rect area;  ///< The text is aligned in it, and wraps at its width.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;

    /// Glyphs are drawn and placed on whole pixels of this density. All lengths going in and out are in units.
    float pixelsPerUnit = 1;

    bool operator==(const TextSettings&) const = default;
};

/// One character as it is drawn. That of a blank has no size.
struct TextQuad {
    Rect area;
    Rect uv;
    Color32 color;
    int sourceIndex;  ///< In code points, tags and line breaks included.
    int line;
    float penX;  ///< Where the character's room on the line begins.
    float advance;
};

struct TextLine {
    int sourceIndex;  ///< Of its first character.
    float x;
    float top;
    float height;
};

struct GeneratedText {
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;  ///< At least one.

    /// Where a caret stands before the character at a source index: a rectangle without width, as high as the line.
    Rect caretAt(int place) const;
};

/// Lays text out. Lines break after blanks and hyphens and between Chinese characters, never before closing
/// punctuation, and inside a word only when it fills a line by itself.
class TextGenerator {
public:
    /// One quad per character, blanks included, and none for a line break or a tag. Truncation drops the lines that do
    /// not fit, but never the first. The texture coordinates hold until the font's `atlasVersion` changes.
    static GeneratedText generate(Font& font, std::string_view text, const TextSettings& settings);

    /// The width of the longest line and the height of all, without truncation. It draws no glyphs.
    static Vector2 measure(Font& font, std::string_view text, const TextSettings& settings);

    /// The largest font size from `smallest` to `largest` at which the text fits its area; else `smallest`.
    static int bestFit(Font& font, std::string_view text, TextSettings settings, int smallest, int largest);
};

}  // namespace hollin
