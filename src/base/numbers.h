#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// Text to numbers, without any locale, and the arithmetic that C++ leaves undefined. Printing is in format.h.

namespace hollin {

/// These take the whole text: blanks around it, an optional sign and decimal digits. Overflow is a failure.
std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseInt64(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

/// Hexadecimal digits in either case, without a prefix.
std::optional<std::uint32_t> tryParseHex(std::string_view text);

/// "true" or "false" in any letter case.
std::optional<bool> tryParseBool(std::string_view text);

/// As above, but a failure is a FormatError.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

/// Drops the fraction. Values beyond the range give its nearest end, and NaN gives 0.
int truncateToInt(double value);
std::int64_t truncateToInt64(double value);

int floorToInt(double value);
int ceilToInt(double value);

/// Halves go to the even neighbour.
int roundToInt(double value);

template <class Integer>
constexpr Integer wrappingAdd(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <class Integer>
constexpr Integer wrappingSubtract(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <class Integer>
constexpr Integer wrappingMultiply(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

}  // namespace hollin
