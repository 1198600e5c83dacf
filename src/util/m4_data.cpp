#include "util/m4_data.h"

#include <optional>

#include "base/numbers.h"
#include "base/text.h"

namespace hollin::KX_Util {
namespace {

template <class Value>
using Group = OrderedMap<std::string, Value>;

template <class Value>
void readGroup(std::string_view text, std::optional<Value> (*parse)(std::string_view), Group<Value>& group) {
    for (const std::string& entry : split(text, C_M4Data::sSplitField)) {
        const std::vector<std::string> parts = split(entry, C_M4Data::sSplitKey2Value);
        if (std::optional<Value> value = parts.size() == 2 ? parse(parts[1]) : std::nullopt) {
            group.set(parts[0], std::move(*value));
        }
    }
}

std::optional<std::string> takeText(std::string_view text) {
    return std::string(text);
}

template <class Value>
std::string groupText(const Group<Value>& group, std::string_view lineEnd) {
    std::string text;
    for (const auto& [key, value] : group) {
        text += concat(key, C_M4Data::sSplitKey2Value, value, C_M4Data::sSplitField, lineEnd);
    }
    return text;
}

template <class Value>
void addMissingEntries(Group<Value>& group, const Group<Value>& other) {
    for (const auto& [key, value] : other) {
        group.tryAdd(key, value);
    }
}

}  // namespace

void C_M4Data::S_Read(std::string_view text) {
    std::string oneLine(text);
    std::erase_if(oneLine, [](char c) { return c == '\r' || c == '\n'; });
    std::vector<std::string> groups = split(oneLine, sSplitGroup);
    groups.resize(3);
    readGroup(groups[0], tryParseInt64, longDic);
    readGroup(groups[1], tryParseDouble, doubleDic);
    readGroup(groups[2], takeText, stringDic);
}

std::string C_M4Data::fileText() const {
    return concat(groupText(longDic, "\r\n"), sSplitGroup, groupText(doubleDic, "\r\n"), sSplitGroup,
                  groupText(stringDic, ""));
}

void C_M4Data::addMissing(const C_M4Data& other) {
    addMissingEntries(longDic, other.longDic);
    addMissingEntries(doubleDic, other.doubleDic);
    addMissingEntries(stringDic, other.stringDic);
}

}  // namespace hollin::KX_Util
