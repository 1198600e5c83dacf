/*
 * Reads the mark-up of an accordion list into plain data. The kind before the first colon decides
 * whether the text is meant for this parser at all. Groups are taken from round brackets and their
 * children from angle brackets, while the general settings are found by counting colon-separated
 * pieces from the end. Whatever is missing or is no number raises a FormatError that quotes the
 * text, except for the two start indices, which fall back to a default.
 */
#include "ui/accordion_markup.h"

#include <span>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/say_ok_tool.h"

namespace hollin {
namespace {

constexpr std::size_t settingCount = 11;

/// A number of the mark-up, with an error line that quotes it.
template <auto tryParse>
auto numberIn(std::string_view text) {
    const auto number = tryParse(text);
    if (!number) {
        throw FormatError(concat(quotedExcerptOf(text), " is not a valid number"));
    }
    return *number;
}

// Only too few pieces are an error. Callers rely on this minimum when they index the result, and
// pieces beyond it are allowed.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator, std::size_t least) {
    std::vector<std::string> pieces = split(text, separator);
    if (pieces.size() < least) {
        throw FormatError(concat("dialogue mark-up needs ", least, " pieces in ", quotedExcerptOf(text)));
    }
    return pieces;
}

// Without a colon, find returns npos and the whole text is compared.
bool isOfKind(std::string_view text, std::string_view kind) {
    return equalsIgnoringCase(text.substr(0, text.find(':')), kind);
}

std::vector<std::string> bracketedPieces(std::string_view text, std::string_view left, std::string_view right) {
    const std::vector<std::string> pieces = SayOKTool::SplitStr(text, left, right);
    if (pieces.empty()) {
        throw FormatError(
            concat("dialogue mark-up lacks \"", left, "\" and \"", right, "\" in ", quotedExcerptOf(text)));
    }
    return pieces;
}

// For "Go/@open", textData is the whole text, showStr is "Go" and the trigger is "open". Without
// the mark, showStr is the whole text and there is no trigger; "Go/@" has a trigger that is empty.
AccordionCaption readCaption(std::string_view index, const std::string& text) {
    constexpr std::string_view triggerMark = "/@";
    const std::size_t mark = text.find(triggerMark);
    const auto trigger = mark == text.npos ? std::nullopt : std::optional(text.substr(mark + triggerMark.size()));
    return {numberIn<tryParseInt>(index), text, text.substr(0, mark), trigger};
}

AccordionAcdItemData readChild(std::string_view text) {
    if (!isOfKind(text, "acditem")) {
        // Unlike a group, a child of another kind is no error. It becomes an item with index 0 and
        // no caption, which still takes a row.
        return {};
    }
    const std::vector<std::string> pieces = piecesOf(text, ":", 3);
    return {readCaption(pieces[1], pieces[2])};
}

AccordionBtnItemData readGroup(std::string_view text) {
    if (!isOfKind(text, "acdbtn")) {
        throw FormatError(concat(quotedExcerptOf(text), " is no group of a dialogue list"));
    }
    const std::vector<std::string> pieces = piecesOf(text, ":", 3);
    // The caption is read from the end, since the children before it contain colons too. In
    // "acdbtn:<acditem:1:A>:2:B" the last two pieces give index 2 and text "B".
    AccordionBtnItemData group{readCaption(pieces.end()[-2], pieces.back()), {}};
    for (const std::string& child : bracketedPieces(text, "<", ">")) {
        group.btnitemDatas.push_back(readChild(child));
    }
    return group;
}

BtnCommonData readStyle(std::span<const std::string, 3> settings, int showindex) {
    const std::vector<std::string> offsets = piecesOf(settings[0], ",", 2);
    const std::vector<std::string> pictures = piecesOf(settings[1], ",", 2);
    const std::vector<std::string> font = piecesOf(settings[2], ",", 3);
    return {.textOffsetX = numberIn<tryParseFloat>(offsets[0]),
            .textOffsetY = numberIn<tryParseFloat>(offsets[1]),
            .selectPic = pictures[0],
            .unselectPic = pictures[1],
            .fontSize = numberIn<tryParseInt>(font[0]),
            .fontLightColor = numberIn<tryParseInt>(font[1]),
            .fontDarkColor = numberIn<tryParseInt>(font[2]),
            .showindex = showindex};
}

// In order, the settings are three for the children's style, the selected child, the name, the
// position, the window, three for the groups' style and the open group.
void readSettings(std::span<const std::string, settingCount> settings, AccordionBtnListData& list) {
    const int selectedChild = tryParseInt(settings[3]).value_or(0);
    // The mark-up counts children from 1, so 1 becomes 0. A 0 or an unreadable number becomes -1,
    // which matches no child and so selects none. The wrapping subtraction keeps the smallest int
    // from overflowing.
    list.insideCommonData = readStyle(settings.subspan<0, 3>(), wrappingSubtract(selectedChild, 1));
    list.listName = settings[4];

    const std::vector<std::string> position = piecesOf(settings[5], ",", 2);
    list.x = numberIn<tryParseFloat>(position[0]) + SayOKTool::offset;
    list.y = numberIn<tryParseFloat>(position[1]) + SayOKTool::offset;

    const std::vector<std::string> window = piecesOf(settings[6], ",", 2);
    list.listHeight = numberIn<tryParseFloat>(window[0]);
    list.canSlide = numberIn<tryParseFloat>(window[1]) == 1;

    // A ">" may cling to this last setting and would spoil the number. Groups count from 1 as
    // well, so 3 becomes 2, but here 0, a negative or an unreadable number opens the first group.
    const int openGroup = tryParseInt(replaceAll(settings[10], ">", "")).value_or(0);
    list.outsideCommonData = readStyle(settings.subspan<7, 3>(), openGroup > 0 ? openGroup - 1 : 0);
}

}  // namespace

std::optional<AccordionBtnListData> parseAccordionList(std::string_view markup) {
    if (!isOfKind(markup, "accordionlist")) {
        return std::nullopt;
    }
    AccordionBtnListData list;
    for (const std::string& group : bracketedPieces(markup, "(", ")")) {
        list.itemDatas.push_back(readGroup(group));
    }
    const std::vector<std::string> pieces = piecesOf(markup, ":", settingCount);
    // The split also cuts through the groups, so their number shifts the front of the list but not
    // its last eleven pieces. The minimum asked for above makes taking these valid.
    readSettings(std::span(pieces).last<settingCount>(), list);
    return list;
}

}  // namespace hollin
