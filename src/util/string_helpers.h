#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/sequences.h"
#include "base/text.h"
#include "util/log_text.h"

namespace hollin::CS_Util {

class C_String {};

/// Text helpers. Positions and lengths count UTF-16 units.
class C_Extend_string0 {
public:
    /// The colour of the numbers in `S_TimeToString`.
    static inline std::string textColor = "00ff00";

    /// The unit letters of `S_NumberToString`, for 10^3, 10^6 and so on.
    static constexpr std::string_view GetVs = "KMGTPEBOWYXUN";

    /// Rich-text tags. `colorText` is hexadecimal, without a "#".
    static std::string S_SetColor(std::string_view ss, std::string_view colorText);
    static std::string S_SetColor(std::string_view ss, std::string_view colorText, int fontSize);
    static std::string S_SetColor(std::string_view ss, int fontSize);

    /// Puts "#RRGGBB#" in front of a log text, and takes it off again. `colorText` is absent for a text without it.
    static std::string S_SetLogColor(std::string_view ss, std::string_view colorText);
    static std::string S_GetLogColor(std::string_view log, std::optional<std::string>& colorText);

    static std::string S_GetMD5(std::string_view ss);

    /// False for a name that holds reserved characters.
    static bool S_是否合格(std::string_view ss);

    /// At most two units, such as "1h5m", with coloured numbers.
    static std::string S_TimeToString(int z秒);
    static std::string S_TimeToString(float v秒);

    /// Below 1000 by `format`; from there three digits, cut and not rounded, and a unit: 1999 is "1.99K". Beyond the
    /// last unit it is the plain number, "1E+42". The integer forms ignore `format`.
    static std::string S_NumberToString(double value, std::string_view format = "0");
    static std::string S_NumberToString(int value, std::string_view format = "0");
    static std::string S_NumberToString(std::int64_t value, std::string_view format = "0");

    /// The digits are 0-9, a-z and A-Z, and 0 is the empty text. A negative number, a character below "0" and a text
    /// with more digits than the result can have are ArgumentErrors.
    static std::string S_10进制到62进制(std::int64_t z数字);
    static std::int64_t S_62进制到10进制(std::string_view ss);
    static std::string S_10进制到36进制(int z数字);
    static int S_36进制到10进制(std::string_view ss);

    /// The text before the first start marker, the text up to the end marker that matches it, and the rest. Markers
    /// count as one unit long. A missing marker is logged and throws an IndexError.
    static std::array<std::string, 3> S_SplitModule(std::string_view content, std::string_view startString,
                                                    std::string_view endString);

    /// Adds the tab-separated cells of each row under the number in its first cell. A bad row is logged and skipped.
    static void S_解析表格数据(std::string_view ss, OrderedMap<int, std::vector<std::string>>& z集合);

    /// One log line: "a,_b,_c" for items, "1,_2+3" for nested ones, and "null" for none.
    template <class T, Length length, class Converter = std::identity>
    static std::string ToStringLog(const Sequence<T, length>& items, Converter d_GetObj = {}) {
        return items.isNullOrEmpty() ? "null" : joinItems(items, d_GetObj);
    }

    /// "1=a,_2=b".
    template <class T, class V, class Converter>
    static std::string ToStringLog(const Map<T, V>& dic0, Converter d_GetObj) {
        if (!dic0 || dic0->empty()) {
            return "null";
        }
        std::vector<std::string> pairs;
        for (const auto& [key, value] : *dic0) {
            pairs.push_back(logTextOf(key) + "=" + logTextOf(d_GetObj(value)));
        }
        return join(pairs, ",_");
    }

    /// Without a converter, texts and objects show only as "obj" or "null".
    template <class T, class V>
    static std::string ToStringLog(const Map<T, V>& dic0) {
        if constexpr (MayBeAbsent<V> || std::is_same_v<V, std::string>) {
            return ToStringLog(dic0, [](const V& value) { return isAbsentValue(value) ? "null" : "obj"; });
        } else {
            return ToStringLog(dic0, std::identity());
        }
    }

private:
    template <class T, Length length, class Converter>
    static std::string joinItems(const Sequence<T, length>& items, Converter& convert) {
        constexpr bool isNested = requires {
            typename T::Element;
        };
        std::vector<std::string> texts;
        for (const T& item : items.snapshot()) {
            if constexpr (isNested) {
                texts.push_back(joinItems(item, convert));
            } else {
                texts.push_back(logTextOf(convert(item)));
            }
        }
        return join(texts, isNested ? "+" : ",_");
    }
};

}  // namespace hollin::CS_Util
