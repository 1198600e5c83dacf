/*
 * Looks values up in a JSON graph and turns them into plain types. The scalar getters go through
 * TryGetString and parse the text, while the array getters go by the exact array type that
 * readJson chose. Vectors and colors are built either from the members of a map or from an array
 * of numbers. Nothing is kept between calls.
 */
#include "data/json_parse_util.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

template <class T>
using Rows = JsonParseUtil::Rows<T>;

// Parses with 64 bits and then checks the range of the type that the fallback has. As a byte,
// "300" therefore gives the fallback and not a wrapped 44, and as an unsigned number so does "-1".
template <class Integer>
Integer parseOr(std::string_view text, Integer fallback) {
    const std::optional<std::int64_t> number = tryParseInt64(text);
    return number && std::in_range<Integer>(*number) ? static_cast<Integer>(*number) : fallback;
}

/// A new array of `To`, when the value is an array of `From`.
template <class To, class From = To>
Array<To> copyOr(const Any& value, Array<To> fallback) {
    // The stored type must be exactly an array of `From`. [] is read as an array of `Any`, so the
    // getters for ints, doubles or texts give their fallback for it. The fallback is handed back
    // itself, not copied.
    const std::optional<Array<From>> array = jsonAs<Array<From>>(value);
    return array ? std::vector<To>(array->begin(), array->end()) : fallback;
}

Array<float> floatsOr(const Any& value, Array<float> fallback) {
    // The inner call runs first, and its result is the fallback of the outer one. An array has one
    // type, so at most one of the two makes a copy.
    return copyOr<float, int>(value, copyOr<float, double>(value, std::move(fallback)));
}

// Lets a null array count as empty, so callers can test the length alone.
int countOf(const auto& array) {
    return array ? array.size() : 0;
}

}  // namespace

// A null map, a missing key and a stored null all come out as an absent value, which is why the
// getters built on this cannot tell them apart.
Any JsonParseUtil::TryGetObject(const JsonMap& map, Key key) {
    const Any* value = map ? map->find(key) : nullptr;
    return value ? *value : Any();
}

std::string JsonParseUtil::TryGetString(const JsonMap& map, Key key, std::string fallback) {
    const Any value = TryGetObject(map, key);
    return value.isAbsent() ? fallback : value.text();
}

int JsonParseUtil::TryGetInt(const JsonMap& map, Key key, int fallback) {
    return parseOr(TryGetString(map, key), fallback);
}

std::uint32_t JsonParseUtil::TryGetUint(const JsonMap& map, Key key, std::uint32_t fallback) {
    return parseOr(TryGetString(map, key), fallback);
}

std::uint8_t JsonParseUtil::TryGetByte(const JsonMap& map, Key key, std::uint8_t fallback) {
    return parseOr(TryGetString(map, key), fallback);
}

std::int16_t JsonParseUtil::TryGetShort(const JsonMap& map, Key key, std::int16_t fallback) {
    return parseOr(TryGetString(map, key), fallback);
}

std::int64_t JsonParseUtil::TryGetLong(const JsonMap& map, Key key, std::int64_t fallback) {
    return parseOr(TryGetString(map, key), fallback);
}

float JsonParseUtil::TryGetFloat(const JsonMap& map, Key key, float fallback) {
    return FloatTryParse(TryGetString(map, key), fallback);
}

double JsonParseUtil::TryGetDouble(const JsonMap& map, Key key, double fallback) {
    return tryParseDouble(TryGetString(map, key)).value_or(fallback);
}

bool JsonParseUtil::TryGetBool(const JsonMap& map, Key key, bool fallback) {
    // The fallback goes in as text and so counts only when the value is absent. The false at the
    // end is for a value that is there but cannot be parsed.
    return tryParseBool(TryGetString(map, key, toText(fallback))).value_or(false);
}

Array<std::string> JsonParseUtil::TryGetStringArray(const JsonMap& map, Key key) {
    const Any value = TryGetObject(map, key);
    if (const std::optional<Array<std::string>> texts = jsonAs<Array<std::string>>(value)) {
        return *texts;
    }
    // Comes after the type test, so that an absent value gives null and only one of another kind
    // throws.
    if (!value.isAbsent()) {
        throw CastError(concat(quotedExcerptOf(key), " is not an array of texts"));
    }
    return nullptr;
}

Array<Any> JsonParseUtil::TryGetObjectArr(const JsonMap& map, Key key, Array<Any> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Array<std::string> JsonParseUtil::TryGetStringArr(const JsonMap& map, Key key, Array<std::string> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Array<int> JsonParseUtil::TryGetIntArr(const JsonMap& map, Key key, Array<int> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Array<double> JsonParseUtil::TryGetDoubleArr(const JsonMap& map, Key key, Array<double> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Array<std::int64_t> JsonParseUtil::TryGetLongArr(const JsonMap& map, Key key, Array<std::int64_t> fallback) {
    const Any value = TryGetObject(map, key);
    // Tries 64-bit integers first and then ints, because readJson stores [1, 2] as an array of
    // int.
    return copyOr<std::int64_t, int>(value, copyOr(value, fallback));
}

Array<float> JsonParseUtil::TryGetFloatArr(const JsonMap& map, Key key, Array<float> fallback) {
    return floatsOr(TryGetObject(map, key), fallback);
}

Rows<int> JsonParseUtil::TryGetIntDyadicArr(const JsonMap& map, Key key, Rows<int> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Rows<std::string> JsonParseUtil::TryGetStringDyadicArr(const JsonMap& map, Key key, Rows<std::string> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Rows<double> JsonParseUtil::TryGetDoubleDyadicArr(const JsonMap& map, Key key, Rows<double> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Rows<std::int64_t> JsonParseUtil::TryGetLongDyadicArr(const JsonMap& map, Key key, Rows<std::int64_t> fallback) {
    return copyOr(TryGetObject(map, key), fallback);
}

Rows<float> JsonParseUtil::TryGetFloatDyadicArr(const JsonMap& map, Key key, Rows<float> fallback) {
    // Rows are objects, so an array of rows of one kind is an array of objects too.
    const Any value = TryGetObject(map, key);
    const Array<Any> elements = jsonElementsOf(value);
    // An array of `Any` passes whatever it holds. A typed array passes only if its first element
    // is an object, as a row is: [[1, 2], [3]] passes, but [1, 2] gives the fallback. The test for
    // null or empty must come first, since elements[0] needs an element.
    if (!jsonAs<Array<Any>>(value) && (elements.isNullOrEmpty() || !elements[0].object())) {
        return fallback;
    }
    // The result has a row for each element even if the loop ends early; rows not reached stay
    // null.
    const auto rows = Rows<float>::ofLength(elements.size());
    for (int i = 0; i < rows.size() && elements[i] != Any(""); ++i) {
        rows[i] = floatsOr(elements[i], nullptr);
    }
    return rows;
}

Vector3 JsonParseUtil::TryGetVector3(const JsonMap& map, Key key, Vector3 fallback) {
    // Only an absent value gives the fallback. One that is there but is no map leaves `members`
    // null, and each coordinate is then 0.
    if (TryGetObject(map, key).isAbsent()) {
        return fallback;
    }
    const auto members = TryGet<JsonMap>(map, key);
    return {TryGetFloat(members, "x"), TryGetFloat(members, "y"), TryGetFloat(members, "z")};
}

Vector2 JsonParseUtil::TryGetVector2(const JsonMap& map, Key key, Vector2 fallback) {
    // Borrows the lookup for three coordinates: the fallback is given a z for the way in, and z is
    // dropped on the way out.
    return TryGetVector3(map, key, withZ(fallback)).xy();
}

Color JsonParseUtil::TryGetColor(const JsonMap& map, Key key, Color fallback) {
    if (TryGetObject(map, key).isAbsent()) {
        return fallback;
    }
    const auto members = TryGet<JsonMap>(map, key);
    return {TryGetFloat(members, "r"), TryGetFloat(members, "g"), TryGetFloat(members, "b"), TryGetFloat(members, "a")};
}

Vector3 JsonParseUtil::TryGetVector3(const Array<int>& numbers, Vector3 fallback) {
    const auto at = [&](int index) { return index < numbers.size() ? static_cast<float>(numbers[index]) : 0.0f; };
    // Needs at least two numbers and ignores those after the third: 4, 7 gives (4, 7, 0).
    return countOf(numbers) >= 2 ? Vector3{at(0), at(1), at(2)} : fallback;
}

Vector3 JsonParseUtil::TryGetVector3(const Array<float>& numbers, Vector3 fallback) {
    if (countOf(numbers) >= 3) {
        return {numbers[0], numbers[1], numbers[2]};
    }
    // Here the second of two numbers is z, so 4, 7 gives (4, 0, 7).
    return countOf(numbers) == 2 ? Vector3{numbers[0], 0, numbers[1]} : fallback;
}

Vector2 JsonParseUtil::TryGetVector2(const Array<float>& numbers, Vector2 fallback) {
    // Takes exactly two numbers; three give the fallback, unlike in the overloads for Vector3.
    return countOf(numbers) == 2 ? Vector2{numbers[0], numbers[1]} : fallback;
}

Color JsonParseUtil::TryGetColor(const Array<float>& numbers, Color fallback) {
    const int count = countOf(numbers);
    // Three numbers get an alpha of 1, whereas a map without "a" gets 0. Any count but three or
    // four gives the fallback.
    return count == 3 || count == 4 ? Color{numbers[0], numbers[1], numbers[2], count == 4 ? numbers[3] : 1} : fallback;
}

int JsonParseUtil::IntTryParse(std::string_view text, int fallback) {
    return parseOr(text, fallback);
}

std::int64_t JsonParseUtil::LongTryParse(std::string_view text, std::int64_t fallback) {
    return parseOr(text, fallback);
}

std::int16_t JsonParseUtil::ShortTryParse(std::string_view text, std::int16_t fallback) {
    // The range is that of 16 bits, so "40000" gives the fallback.
    return parseOr(text, fallback);
}

float JsonParseUtil::FloatTryParse(std::string_view text, float fallback) {
    return tryParseFloat(text).value_or(fallback);
}

std::string JsonParseUtil::FormatMore(std::string text, const Array<Any>& values) {
    // A null array adds nothing, and the values are joined without a separator: "a" with 1 and 2
    // gives "a12".
    for (int i = 0; i < countOf(values); ++i) {
        text += values[i].text();
    }
    return text;
}

}  // namespace hollin
