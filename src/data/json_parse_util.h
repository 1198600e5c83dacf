#pragma once

#include <typeinfo>

#include "base/color.h"
#include "base/vectors.h"
#include "data/json_graph.h"

namespace hollin {

/// Forgiving getters over a JSON graph. Each gives its fallback when the map is null, the key is missing, or the value
/// is null or does not fit.
class JsonParseUtil {
public:
    using Key = const std::string&;

    template <class T>
    using Rows = Array<Array<T>>;

    static inline const Array<int> intArray0 = Array<int>::ofLength(0);

    static Any TryGetObject(const JsonMap& map, Key key);

    /// These go by the text of the value, so "12" serves as a number and 12 as a text.
    static std::string TryGetString(const JsonMap& map, Key key, std::string fallback = {});
    static int TryGetInt(const JsonMap& map, Key key, int fallback = 0);
    static std::uint32_t TryGetUint(const JsonMap& map, Key key, std::uint32_t fallback = 0);
    static std::uint8_t TryGetByte(const JsonMap& map, Key key, std::uint8_t fallback = 0);
    static std::int16_t TryGetShort(const JsonMap& map, Key key, std::int16_t fallback = 0);
    static std::int64_t TryGetLong(const JsonMap& map, Key key, std::int64_t fallback = 0);
    static float TryGetFloat(const JsonMap& map, Key key, float fallback = 0);
    static double TryGetDouble(const JsonMap& map, Key key, double fallback = 0);

    /// A value that is there but is no truth value gives false, not the fallback.
    static bool TryGetBool(const JsonMap& map, Key key, bool fallback = false);

    /// The value when it is exactly a `T`, and otherwise the type's empty value.
    template <class T>
    static T TryGet(const JsonMap& map, Key key) {
        const Any value = TryGetObject(map, key);
        const std::optional<T> typed = jsonAs<T>(value);
        if (!typed && !value.isAbsent()) {
            PrintLog(concat(typeid(T).name(), " type parse error! key=", key));
        }
        return typed.value_or(emptyValueOf<T>());
    }

    /// The array itself; null when it is missing. This one getter throws, a CastError, for a value of another kind.
    static Array<std::string> TryGetStringArray(const JsonMap& map, Key key);

    /// Copies. Longs and floats are also made from the narrower number types.
    static Array<Any> TryGetObjectArr(const JsonMap& map, Key key, Array<Any> fallback = {});
    static Array<std::string> TryGetStringArr(const JsonMap& map, Key key, Array<std::string> fallback = {});
    static Array<int> TryGetIntArr(const JsonMap& map, Key key, Array<int> fallback = {});
    static Array<double> TryGetDoubleArr(const JsonMap& map, Key key, Array<double> fallback = {});
    static Array<std::int64_t> TryGetLongArr(const JsonMap& map, Key key, Array<std::int64_t> fallback = {});
    static Array<float> TryGetFloatArr(const JsonMap& map, Key key, Array<float> fallback = {});

    /// A new outer array that shares the rows.
    static Rows<int> TryGetIntDyadicArr(const JsonMap& map, Key key, Rows<int> fallback = {});
    static Rows<std::string> TryGetStringDyadicArr(const JsonMap& map, Key key, Rows<std::string> fallback = {});
    static Rows<double> TryGetDoubleDyadicArr(const JsonMap& map, Key key, Rows<double> fallback = {});
    static Rows<std::int64_t> TryGetLongDyadicArr(const JsonMap& map, Key key, Rows<std::int64_t> fallback = {});

    /// A row that is no array of numbers is null, and so is every row from the first empty text on.
    static Rows<float> TryGetFloatDyadicArr(const JsonMap& map, Key key, Rows<float> fallback = {});

    /// From a map with the members x, y, z or r, g, b, a. What it lacks is 0, the alpha too.
    static Vector3 TryGetVector3(const JsonMap& map, Key key, Vector3 fallback = {});
    static Vector2 TryGetVector2(const JsonMap& map, Key key, Vector2 fallback = {});
    static Color TryGetColor(const JsonMap& map, Key key, Color fallback = {});

    /// Two ints are x and y, but two floats are x and z.
    static Vector3 TryGetVector3(const Array<int>& numbers, Vector3 fallback = {});
    static Vector3 TryGetVector3(const Array<float>& numbers, Vector3 fallback = {});
    static Vector2 TryGetVector2(const Array<float>& numbers, Vector2 fallback = {});
    static Color TryGetColor(const Array<float>& numbers, Color fallback = {});

    static int TryGetInt(std::string_view text, int fallback = 0) { return IntTryParse(text, fallback); }
    static int IntTryParse(std::string_view text, int fallback = 0);
    static std::int64_t LongTryParse(std::string_view text, std::int64_t fallback = 0);
    static std::int16_t ShortTryParse(std::string_view text, std::int16_t fallback = 0);
    static float FloatTryParse(std::string_view text, float fallback = 0);

    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

    /// The text, followed by that of each value.
    static std::string FormatMore(std::string text, const Array<Any>& values);

    /// A place for a breakpoint.
    static void PrintLog(std::string_view) {}
};

}  // namespace hollin
