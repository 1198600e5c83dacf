#pragma once

#include <optional>
#include <string>

#include "base/any.h"
#include "base/ordered_map.h"
#include "base/sequences.h"

// JSON as a graph of `Any`. An object is a JsonMap in the order of its text. A number is an int, else a 64-bit integer,
// else a double. An array is typed by its elements: an `Array` of bool, of the widest of its number types, of
// std::string, of arrays of one of those number or text kinds, and otherwise of `Any`.

namespace hollin {

using JsonMap = Map<std::string, Any>;

/// Takes raw line breaks and tabs inside strings too. Throws a FormatError for anything else that is not JSON.
Any readJson(std::string_view text);

/// Compact text. A value that JSON has no form for is written as its text.
std::string writeJson(const Any& value);

/// The value when it is exactly a `T`: a truth value, a number type, a text, a JsonMap or an `Array`.
template <class T>
std::optional<T> jsonAs(const Any& value) {
    if constexpr (requires { typename T::Storage; }) {
        auto* storage = value.objectAs<typename T::Storage>();
        return storage ? std::optional<T>(T(sharedOf(*storage))) : std::nullopt;
    } else {
        const T* plain = value.getIf<T>();
        return plain ? std::optional<T>(*plain) : std::nullopt;
    }
}

/// Null for a map or an array, and otherwise zero, false or "".
template <class T>
T emptyValueOf() {
    if constexpr (requires { typename T::Storage; }) {
        return T(nullptr);
    } else {
        return T();
    }
}

/// The elements of an array of any of the graph's kinds; null for every other value.
Array<Any> jsonElementsOf(const Any& value);

}  // namespace hollin
