#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Values to text, without any locale. Parsing is in numbers.h.

namespace hollin {

/// "True" or "False".
std::string toText(bool value);

/// The shortest text that reads back as the same number: "0.1", "3", "1E+21", "NaN", "-Infinity".
std::string toText(float value);
std::string toText(double value);

inline std::string toText(char value) {
    return std::string(1, value);
}

inline std::string toText(const char* text) {
    return text;
}

inline std::string toText(std::string_view text) {
    return std::string(text);
}

inline std::string toText(const std::string& text) {
    return text;
}

template <class T>
requires std::is_integral_v<T> std::string toText(T value) {
    return std::to_string(value);
}

/// The texts of all values, one after another.
template <class... Values>
std::string concat(const Values&... values) {
    std::string text;
    (text.append(toText(values)), ...);
    return text;
}

/// Prints a number by a pattern, rounding halves away from zero. A pattern is either a picture ("0.00", "0.##", "00",
/// "#,##0", with any text before or after it) or a letter and a precision: "F2", "N0", "D3", "X2", "x".
std::string formatNumber(double value, std::string_view pattern);

/// The same for the digits that a float shows, so that 1.005f counts as 1.005.
std::string formatNumber(float value, std::string_view pattern);
std::string formatNumber(std::int64_t value, std::string_view pattern);
std::string formatNumber(int value, std::string_view pattern);

/// One value of a composite format.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& value) : text(toText(value)), isNumber(std::is_arithmetic_v<T>) {}

    std::string text;
    bool isNumber;
};

/// Fills "{0}", "{1:0.00}" and so on; "{{" and "}}" stand for braces. Throws a FormatError for a stray brace or an
/// index without a value.
std::string formatWith(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Values>
std::string formatText(std::string_view format, const Values&... values) {
    const std::initializer_list<FormatArgument> arguments = {FormatArgument(values)...};
    return formatWith(format, arguments);
}

}  // namespace hollin
