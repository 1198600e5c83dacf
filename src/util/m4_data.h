#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace hollin::KX_Util {

/// One player's settings, and their form in a file. Keys and values cannot hold the separators, and texts lose their
/// line breaks on the way through the file.
class C_M4Data {
public:
    static constexpr std::string_view sSplitGroup = "@#*-+@";
    static constexpr std::string_view sSplitField = " )#&--#";
    static constexpr std::string_view sSplitKey2Value = " )#=>( ";

    /// Takes the entries of a file's text, in place of those with the same keys. What cannot be read is skipped.
    void S_Read(std::string_view text);
    std::string fileText() const;

    /// Takes those entries of `other` that are not here yet.
    void addMissing(const C_M4Data& other);

    bool empty() const { return longDic.empty() && doubleDic.empty() && stringDic.empty(); }

    OrderedMap<std::string, std::int64_t> longDic;
    OrderedMap<std::string, double> doubleDic;
    OrderedMap<std::string, std::string> stringDic;
};

}  // namespace hollin::KX_Util
