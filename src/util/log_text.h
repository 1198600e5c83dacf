#pragma once

#include <string>
#include <type_traits>

#include "base/any.h"
#include "base/format.h"
#include "base/vectors.h"

namespace hollin {

/// Pointers, handles, optionals, shared containers and `Any`.
template <class T>
concept MayBeAbsent = std::is_same_v<T, Any> ||(std::is_class_v<T>&& std::is_constructible_v<bool, const T&>);

template <class T>
bool isAbsentValue(const T& value) {
    if constexpr (std::is_same_v<T, Any>) {
        return value.isAbsent();
    } else if constexpr (MayBeAbsent<T>) {
        return !value;
    } else {
        return false;
    }
}

/// A value of any type as a log line shows it; "" when it is absent.
template <class T>
std::string logTextOf(const T& value) {
    if constexpr (MayBeAbsent<T>) {
        return Any(value).text();
    } else if constexpr (std::is_enum_v<T>) {
        return toText(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return toText(value);
    }
}

}  // namespace hollin
