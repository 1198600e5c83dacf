/*
 * Wraps text in rich-text tags or a log colour prefix, checks names, and takes marked or tabular
 * text apart. Work that depends on positions is done in UTF-16 and converted back, so an index
 * counts units and not bytes. The functions keep no state between calls; results go back by value
 * or into the caller's arguments.
 */
#include "util/string_helpers.h"

#include "base/numbers.h"
#include "base/text.h"
#include "data/simple_md5.h"
#include "engine/host/log.h"

namespace hollin::CS_Util {
namespace {

constexpr auto npos = std::u16string::npos;

/// Where the end marker that closes the start marker at `start` stands, or `npos`.
std::size_t matchingEnd(std::u16string_view text, std::size_t start, std::u16string_view opening,
                        std::u16string_view closing) {
    std::size_t position = start;
    // The nearer marker decides the level, and `npos` is larger than any position, so an absent
    // marker loses to a present one. In "a(b(c)d)e", from the "(" at 1, the level goes to 2 at 3,
    // to 1 at 5 and to 0 at 7. When both are absent, or `start` is already `npos`, the result is
    // `npos`.
    for (int level = 1; level > 0 && position != npos;) {
        const std::size_t nextStart = text.find(opening, position + 1);
        const std::size_t nextEnd = text.find(closing, position + 1);
        level += nextStart < nextEnd ? 1 : -1;
        position = std::min(nextStart, nextEnd);
    }
    return position;
}

}  // namespace

std::string C_Extend_string0::S_SetColor(std::string_view ss, std::string_view colorText) {
    return formatText("<color=#{0}>{1}</color>", colorText, ss);
}

std::string C_Extend_string0::S_SetColor(std::string_view ss, std::string_view colorText, int fontSize) {
    // The size tag ends up outside the colour tag.
    return S_SetColor(S_SetColor(ss, colorText), fontSize);
}

std::string C_Extend_string0::S_SetColor(std::string_view ss, int fontSize) {
    return formatText("<size={0}>{1}</size>", fontSize, ss);
}

std::string C_Extend_string0::S_SetLogColor(std::string_view ss, std::string_view colorText) {
    return formatText("#{0}#{1}", colorText, ss);
}

std::string C_Extend_string0::S_GetLogColor(std::string_view log, std::optional<std::string>& colorText) {
    const std::u16string units = log.starts_with('#') ? toUtf16(log) : u"";
    // The prefix takes units 0 to 7, so at least one unit of text must follow it. "#00ff00#hi"
    // gives "00ff00" and "hi", while "#00ff00#" alone comes back whole, without a colour. The six
    // units are not checked to be hexadecimal.
    if (units.size() < 9 || units[7] != u'#') {
        colorText = std::nullopt;
        return std::string(log);
    }
    colorText = fromUtf16(units.substr(1, 6));
    return fromUtf16(units.substr(8));
}

std::string C_Extend_string0::S_GetMD5(std::string_view ss) {
    return SimpleMD5::md5(viewOf(ss));
}

bool C_Extend_string0::S_是否合格(std::string_view ss) {
    // A "#" is refused only right before a digit: "a#1" fails and "a#b" passes.
    const auto isNumberedTag = [](char first, char second) { return first == '#' && isDigit(second); };
    return ss.find_first_of("@&_*.,-:") == ss.npos && std::ranges::adjacent_find(ss, isNumberedTag) == ss.end();
}

std::array<std::string, 3> C_Extend_string0::S_SplitModule(std::string_view content, std::string_view startString,
                                                           std::string_view endString) {
    const std::u16string text = toUtf16(content);
    const std::u16string opening = toUtf16(startString);
    const std::size_t start = text.find(opening);
    const std::size_t end = matchingEnd(text, start, opening, toUtf16(endString));
    if (end >= text.size()) {
        Log::error("超级错误.sssssssssssssss");
        throw IndexError(
            concat("the text has no matching ", quotedExcerptOf(startString), " and ", quotedExcerptOf(endString)));
    }
    // For "a(b(c)d)e" the parts are "a", "b(c)d" and "e".
    return {fromUtf16(text.substr(0, start)), fromUtf16(text.substr(start + 1, end - start - 1)),
            fromUtf16(text.substr(end + 1))};
}

void C_Extend_string0::S_解析表格数据(std::string_view ss, OrderedMap<int, std::vector<std::string>>& z集合) {
    for (const std::string& row : split(ss, "\r")) {
        try {
            const std::vector<std::string> cells = split(row, "\t");
            // The number stays in the list as its first cell, so "7", "sword" and "30" are all
            // stored under 7.
            z集合.add(parseInt(cells.at(0)), cells);
        } catch (const std::exception& error) {
            Log::error("解析出错_" + excerptOf(row) + "\n_" + fullTextOf(error));
        }
    }
}

}  // namespace hollin::CS_Util
