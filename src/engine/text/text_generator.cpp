/*
 * Breaks styled text into lines and places one quad per character. The work runs in pixels: sizes
 * and the area are multiplied by the density on the way in, and results divided by it on the way
 * out. Lines are broken from advances alone, which draws nothing; only placing asks the font for
 * glyphs, and that may change its atlas. Measuring and fitting therefore stop before placing, and
 * truncation comes ahead of it so that dropped lines cost no glyphs.
 */
#include "engine/text/text_generator.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace hollin {
namespace {

/// In pixels: an area that was sized from a measured text must hold that text despite rounding.
constexpr float tolerance = 0.05f;

bool isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == U'\u3000';
}

bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFFEF) || c >= 0x1F000;
}

// A break never comes before a blank, so in "a  b" the one chance is before the b. The no-break
// space is in both lists, and so binds on either side.
bool canBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U",.;:!?)]}%，。、；：！？）】》」』”’…\u00A0";
    constexpr std::u32string_view opening = U"([{（【《「『“‘\u00A0";
    if (isBlank(after) || closing.find(after) != closing.npos || opening.find(before) != opening.npos) {
        return false;
    }
    return isBlank(before) || before == '-' || isIdeographic(before) || isIdeographic(after);
}

/// A text broken into lines. Everything here is in pixels.
class Paragraph {
public:
    // Keeps references to the font and the settings, which must outlive it.
    Paragraph(Font& font, std::string_view text, const TextSettings& settings)
        : font_(font),
          settings_(settings),
          density_(settings.pixelsPerUnit > 0.01f ? settings.pixelsPerUnit : 1),
          characters_(styleCharacters(text, {settings.fontSize, settings.fontStyle, Color32::from(settings.color)},
                                      settings.richText)) {
        advances_.reserve(characters_.size());
        for (StyledCharacter& character : characters_) {
            // From here on the look's size is in pixels, for sizes from tags as well. It must be
            // converted before the advance is taken.
            character.look.size = pixelSize(character.look.size);
            advances_.push_back(font.advance(character.codePoint, character.look.size, character.look.style));
        }
        breakLines();
    }

    Vector2 sizeInUnits() const {
        // There is a last line even for an empty text, since breakLines adds one before it can
        // stop.
        return Vector2{std::ranges::max(lines_, {}, &Line::width).width, lines_.back().bottom()} / density_;
    }

    void truncate() {
        const float room = settings_.area.height * density_ + tolerance;
        // Lines go from the end, and the first stays even when it is too tall.
        while (lines_.size() > 1 && lines_.back().bottom() > room) {
            lines_.pop_back();
        }
    }

    GeneratedText place() const {
        const Vector2 alignment = fractionsOf(settings_.alignment);
        const Rect area = Rect::between(settings_.area.min() * density_, settings_.area.max() * density_);
        // The fraction shares out the spare height: with an area of 100, a text of 40 and 0.5, the
        // text starts 30 below the top. A text taller than its area spills over by the same rule.
        const float top = area.yMax() - (area.height - lines_.back().bottom()) * alignment.y;
        GeneratedText result;
        for (const Line& line : lines_) {
            const float left = area.x + (area.width - line.width) * alignment.x;
            // Rounding the corner puts the whole line on whole pixels, since the ascent and the
            // advances are whole numbers.
            placeLine(line, {std::round(left), std::round(top - line.top)}, result);
        }
        return result;
    }

private:
    struct Line {
        std::size_t first;
        std::size_t end;
        float width = 0;
        float top = 0;  ///< Downwards from the top of the text.
        float ascent = 0;
        float height = 0;

        float bottom() const { return top + height; }
    };

    int pixelSize(int size) const { return clamp(roundToInt(size * density_), 1, Font::largestSize); }

    // A line break is skipped, while a wrap continues at the very character that did not fit. A
    // text that ends in a line break gets an empty last line, where a caret can stand. Each wrap
    // takes at least one character, so the loop ends.
    void breakLines() {
        for (std::size_t first = 0;;) {
            const std::size_t end = endOfLine(first);
            const bool isLast = end == characters_.size();
            const bool wraps = !isLast && characters_[end].codePoint != '\n';
            addLine(first, end, wraps);
            if (isLast) {
                return;
            }
            first = wraps ? end : end + 1;
        }
    }

    std::size_t endOfLine(std::size_t first) const {
        const bool mayWrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        const float room = settings_.area.width * density_ + tolerance;
        std::size_t lastChance = first;
        float width = 0;
        std::size_t i = first;
        for (; i < characters_.size() && characters_[i].codePoint != '\n'; ++i) {
            const char32_t codePoint = characters_[i].codePoint;
            if (i > first && canBreakBetween(characters_[i - 1].codePoint, codePoint)) {
                lastChance = i;
            }
            width += advances_[i];
            // With advances of 10 and room for 35, "to be" exceeds at the b and breaks before it,
            // at index 3. A blank never forces a wrap, and the first character is taken however
            // narrow the area. Without an earlier chance the word is cut here.
            if (mayWrap && width > room && i > first && !isBlank(codePoint)) {
                return lastChance > first ? lastChance : i;
            }
        }
        return i;
    }

    void addLine(std::size_t first, std::size_t end, bool wraps) {
        // The blanks at which a line wraps hang over its edge.
        std::size_t visibleEnd = end;
        while (wraps && visibleEnd > first && isBlank(characters_[visibleEnd - 1].codePoint)) {
            --visibleEnd;
        }
        Line line{first, end};
        // An empty line has no character to take a height from, so it uses the text's own size;
        // other lines use their largest character.
        int size = first == end ? pixelSize(settings_.fontSize) : 0;
        for (std::size_t i = first; i < end; ++i) {
            line.width += i < visibleEnd ? advances_[i] : 0;
            size = std::max(size, characters_[i].look.size);
        }
        line.ascent = font_.ascent(size);
        line.height = font_.lineHeight(size);
        if (!lines_.empty()) {
            // Spacing scales the step from line to line, not the lines: two of height 20 at 1.5
            // begin at 0 and 30, and end at 50.
            line.top = lines_.back().top + lines_.back().height * settings_.lineSpacing;
        }
        lines_.push_back(line);
    }

    // An empty last line begins past all characters, so it gets the index after the last one: 2
    // for "a\n".
    int sourceIndexAt(std::size_t index) const {
        if (index < characters_.size()) {
            return characters_[index].sourceIndex;
        }
        return characters_.empty() ? 0 : characters_.back().sourceIndex + 1;
    }

    void placeLine(const Line& line, Vector2 topLeft, GeneratedText& result) const {
        Vector2 pen{topLeft.x, topLeft.y - line.ascent};
        for (std::size_t i = line.first; i < line.end; ++i) {
            const auto& [codePoint, sourceIndex, look] = characters_[i];
            // May draw into the atlas, so coordinates taken earlier in the same run can go stale.
            const CharacterInfo glyph = font_.characterInfo(codePoint, look.size, look.style);
            const Rect area = Rect::between((pen + glyph.area.min()) / density_, (pen + glyph.area.max()) / density_);
            // The line is added after its quads, so the count of lines so far is its index.
            result.quads.push_back({area, glyph.uv, look.color, sourceIndex, static_cast<int>(result.lines.size()),
                                    pen.x / density_, advances_[i] / density_});
            pen.x += advances_[i];
        }
        result.lines.push_back(
            {sourceIndexAt(line.first), topLeft.x / density_, topLeft.y / density_, line.height / density_});
    }

    Font& font_;
    const TextSettings& settings_;
    float density_;
    std::vector<StyledCharacter> characters_;
    std::vector<int> advances_;
    std::vector<Line> lines_;
};

}  // namespace

Rect GeneratedText::caretAt(int place) const {
    // Picks the last line that begins at or before the place. When a leading tag puts the place
    // ahead of every line, the first is taken.
    const auto after = std::ranges::upper_bound(lines, place, {}, &TextLine::sourceIndex);
    const TextLine& line = after == lines.begin() ? *after : after[-1];
    const auto next = std::ranges::lower_bound(quads, place, {}, &TextQuad::sourceIndex);
    // The caret stands behind the preceding character if that is on the same line. At a wrap it is
    // not, so the caret goes to the start of the lower line.
    const bool followsOnLine = next != quads.begin() && next[-1].sourceIndex >= line.sourceIndex;
    return {followsOnLine ? next[-1].penX + next[-1].advance : line.x, line.top - line.height, 0, line.height};
}

GeneratedText TextGenerator::generate(Font& font, std::string_view text, const TextSettings& settings) {
    Paragraph paragraph(font, text, settings);
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        paragraph.truncate();
    }
    // Has to be read before placing, which is the step that can change it.
    const int version = font.atlasVersion();
    GeneratedText result = paragraph.place();
    // A later glyph may have made the atlas grow under the earlier ones.
    return font.atlasVersion() == version ? std::move(result) : paragraph.place();
}

Vector2 TextGenerator::measure(Font& font, std::string_view text, const TextSettings& settings) {
    return Paragraph(font, text, settings).sizeInUnits();
}

// A binary search that takes for granted that a text which fits at one size fits at the smaller
// ones. `settings` is a copy, so trying sizes leaves the caller's alone.
int TextGenerator::bestFit(Font& font, std::string_view text, TextSettings settings, int smallest, int largest) {
    int low = clamp(smallest, 1, Font::largestSize);
    // A largest size below the smallest is raised to it, and the search ends at once.
    int high = clamp(largest, low, Font::largestSize);
    while (low < high) {
        // Rounded up so that every step narrows the range: from 10 and 11 it tries 11, whereas 10
        // would fit and repeat for ever.
        settings.fontSize = (low + high + 1) / 2;
        const Vector2 size = measure(font, text, settings);
        const bool fitsHeight =
            settings.verticalOverflow == VerticalWrapMode::Overflow || size.y <= settings.area.height + tolerance;
        if (fitsHeight && size.x <= settings.area.width + tolerance) {
            low = settings.fontSize;
        } else {
            high = settings.fontSize - 1;
        }
    }
    return low;
}

}  // namespace hollin
