/*
 * Measures and breaks text by the advances of a font's characters, parses the emoji table and sets
 * text as a column. Line breaking strips old breaks, cuts the text into the runs that count
 * towards the width, adds up advances to find the break positions and only then inserts the
 * breaks. The overloads for a text component or a mesh read the font settings from it and hand
 * over to the overload that takes a font, which requests the characters before it reads their
 * advances.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "scriptapi/emoji_text.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// Reads the first five fields of a row, in the order key, frames, x, y, size: "7,4,0,2.5,24" gives
// key 7, four frames, y 2.5 and size 24.
std::shared_ptr<EmojiText> parseEmoji(const Array<std::string>& fields) {
    const auto emoji = std::make_shared<EmojiText>();
    emoji->key = parseInt(fields[0]);
    emoji->frames = parseInt(fields[1]);
    emoji->x = parseFloat(fields[2]);
    emoji->y = parseFloat(fields[3]);
    emoji->size = parseFloat(fields[4]);
    return emoji;
}

/// Characters that take up room. Between tags the offset is that of the ">" before them, so there a line breaks before
/// the character that fills it, and in plain text after it.
struct Run {
    std::size_t offset;
    std::u32string_view characters;
};

// Once the text has a tag, a run is what stands between a ">" and the next "<": "<b>ab</b>" gives
// the one run "ab" with offset 2. The views point into the caller's characters, which must outlive
// the runs.
std::vector<Run> measuredRuns(std::u32string_view text) {
    constexpr std::size_t none = std::u32string_view::npos;
    std::size_t tagStart = text.find('<');
    if (tagStart == none) {
        return {{0, text}};
    }
    std::vector<Run> runs;
    while (tagStart != none) {
        const std::size_t tagEnd = text.find('>', tagStart);
        if (tagEnd == none) {
            throw FormatError("the text has a \"<\" without a \">\"");
        }
        tagStart = text.find('<', tagEnd);
        if (tagStart != none) {
            runs.push_back({tagEnd, text.substr(tagEnd + 1, tagStart - tagEnd - 1)});
        }
    }
    return runs;
}

// Positions must rise, since each length is the difference from the one before and would wrap
// around below zero. "abcd" with position 2 becomes "ab\r\ncd"; a position at the very end adds an
// empty last line.
std::string withLineBreaks(std::u32string_view text, const std::vector<std::size_t>& risingPositions) {
    std::string lines;
    std::size_t lineStart = 0;
    for (const std::size_t position : risingPositions) {
        lines += fromCodePoints(text.substr(lineStart, position - lineStart)) + "\r\n";
        lineStart = position;
    }
    return lines + fromCodePoints(text.substr(lineStart));
}

}  // namespace

LuaHelper::EmojiTable LuaHelper::emojiText(const std::string& table) {
    constexpr std::size_t headingRows = 2;
    const std::vector<std::string> rows = split(table, ";");
    EmojiTable emojis;
    // Besides the headings, the last piece of the split is not read either: of four pieces only
    // the third becomes an emoji. Adding to `row`, instead of subtracting from the unsigned size,
    // keeps the bound from wrapping around when there are no rows.
    for (std::size_t row = headingRows; row + 1 < rows.size(); ++row) {
        const std::shared_ptr<EmojiText> emoji = parseEmoji(split(rows[row], ","));
        emojis->add(emoji->key, emoji);
    }
    // Assigned only after the loop, so a row that throws leaves the former table in place.
    emojitextDic = emojis;
    return emojis;
}

int LuaHelper::S_GetTextStringLength(const Text& text, const std::string& message) {
    return S_GetTextStringLength(*text.font(), text.fontSize(), text.fontStyle(), message);
}

int LuaHelper::S_GetTextStringLength(Font& font, int fontSize, FontStyle style, const std::string& message) {
    // The advances below are read with the same size and style as requested here, so the arguments
    // of both calls must stay in step.
    font.requestCharacters(message, fontSize, style);
    int width = 0;
    for (const char32_t character : toCodePoints(message)) {
        width = wrappingAdd(width, font.advance(character, fontSize, style));
    }
    return width;
}

std::string LuaHelper::S_TextStringLinefeed(Font& font, int fontSize, FontStyle style, const std::string& message,
                                            float lineLength, int& lineCount) {
    std::u32string text = toCodePoints(message);
    // Has to come first: the runs point into `text` and the break positions count its characters,
    // so it must not change afterwards.
    std::erase_if(text, [](char32_t character) { return character == '\r' || character == '\n' || character == '\t'; });
    const std::vector<Run> runs = measuredRuns(text);
    font.requestCharacters(fromCodePoints(text), fontSize, style);

    std::vector<std::size_t> breaks;
    float width = 0;
    for (const Run& run : runs) {
        for (std::size_t index = 0; index < run.characters.size(); ++index) {
            width += static_cast<float>(font.advance(run.characters[index], fontSize, style));
            // A line that exactly reaches the length counts as full. In plain text with advances
            // of 10 and a length of 30, "abcde" breaks at position 3, and `lineCount` becomes 2.
            if (width >= lineLength) {
                breaks.push_back(run.offset + index + 1);
                width = 0;
            }
        }
    }
    lineCount = static_cast<int>(breaks.size()) + 1;
    return withLineBreaks(text, breaks);
}

std::string LuaHelper::S_TextStringLinefeed(TextMesh& mesh, const std::string& message, float lineLength) {
    // At a scale of 0.5 a unit is 20 pixels, so a line length of 3 breaks at 60 pixels. The same
    // factor turns the height back into units: two lines of size 20 need (5 + 40) / 20 = 2.25.
    const float pixelsPerUnit = 10 / mesh.transform().localScale().x;
    int lineCount = 0;
    const std::string text = S_TextStringLinefeed(*mesh.font(), mesh.fontSize, mesh.fontStyle, message,
                                                  pixelsPerUnit * lineLength, lineCount);
    if (const Handle<LayoutElement> layout = mesh.sceneObject().getComponent<LayoutElement>()) {
        const auto size = static_cast<float>(mesh.fontSize);
        layout->setPreferredHeight((size * 0.25f + size * static_cast<float>(lineCount)) / pixelsPerUnit);
    }
    return text;
}

// "ab" becomes "a\nb\n", with a break after the last character too. Going by code points keeps a
// character of several bytes in one piece. Empty text gives no value rather than an empty string.
std::optional<std::string> LuaHelper::GetStringCharArr(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char* lineBreak = Application::platform() == RuntimePlatform::WindowsPlayer ? "\r\n" : "\n";
    std::string column;
    for (const char32_t character : toCodePoints(text)) {
        appendCodePoint(column, character);
        column += lineBreak;
    }
    return column;
}

}  // namespace hollin
