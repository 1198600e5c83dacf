#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hollin {

/// "shown/@trigger", where the trigger may be left out.
struct AccordionCaption {
    int index = 0;
    std::string textData;
    std::string showStr;
    std::optional<std::string> triggerName;
};

/// A child.
struct AccordionAcdItemData : AccordionCaption {};

/// A group.
struct AccordionBtnItemData : AccordionCaption {
    std::vector<AccordionAcdItemData> btnitemDatas;
};

/// The style of the groups' rows, or of the children's.
struct BtnCommonData {
    float textOffsetX = 0;
    float textOffsetY = 0;
    std::string selectPic;
    std::string unselectPic;
    int fontSize = 0;
    int fontLightColor = 0;  ///< Both are indices of `GameColor`.
    int fontDarkColor = 0;
    int showindex = 0;  ///< The group that is open, or the child that is selected, at first; counted from 0.
};

struct AccordionBtnListData {
    static constexpr int horizontal = 0;
    static constexpr int vertical = 1;

    std::vector<AccordionBtnItemData> itemDatas;
    BtnCommonData insideCommonData;   ///< Of the children.
    BtnCommonData outsideCommonData;  ///< Of the groups.
    std::string listName;
    int ori = vertical;
    float x = 0;
    float y = 0;
    float listHeight = 0;
    bool canSlide = false;
    int toggleGroupState = 0;
};

/// Reads the form that docs/content.md describes. None for mark-up of another kind; a FormatError for a damaged list.
std::optional<AccordionBtnListData> parseAccordionList(std::string_view markup);

}  // namespace hollin
