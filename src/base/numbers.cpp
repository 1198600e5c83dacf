/*
 * Reads numbers from whole texts and brings doubles into integer range. The `tryParse` functions
 * give an empty result on failure, which `parse` turns into a FormatError. Floor, ceiling and
 * rounding all end in `truncate`, which handles NaN and values out of range.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

namespace hollin {
namespace {

template <class Number, class... Base>
std::optional<Number> tryParse(std::string_view text, Base... base) {
    text = trim(text);
    // `from_chars` refuses a leading plus, so it is removed. "+-5" keeps its plus and therefore
    // fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // "12x" stops before the end and fails, as do an empty text and an overflow.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <class Number>
Number parse(std::string_view text) {
    if (const std::optional<Number> value = tryParse<Number>(text)) {
        return *value;
    }
    throw FormatError(concat(quotedExcerptOf(text), " is not a valid number"));
}

template <class Integer>
Integer truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits. `>=` catches
    // that value before the cast, which would be undefined.
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}

}  // namespace

std::optional<int> tryParseInt(std::string_view text) {
    return tryParse<int>(text);
}

std::optional<std::int64_t> tryParseInt64(std::string_view text) {
    return tryParse<std::int64_t>(text);
}

std::optional<float> tryParseFloat(std::string_view text) {
    return tryParse<float>(text);
}

std::optional<double> tryParseDouble(std::string_view text) {
    return tryParse<double>(text);
}

std::optional<std::uint32_t> tryParseHex(std::string_view text) {
    // Also refuses the blanks and signs that `tryParse` would accept.
    if (text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        return std::nullopt;
    }
    return tryParse<std::uint32_t>(text, 16);
}

std::optional<bool> tryParseBool(std::string_view text) {
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

int parseInt(std::string_view text) {
    return parse<int>(text);
}

std::int64_t parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

float parseFloat(std::string_view text) {
    return parse<float>(text);
}

double parseDouble(std::string_view text) {
    return parse<double>(text);
}

int truncateToInt(double value) {
    return truncate<int>(value);
}

std::int64_t truncateToInt64(double value) {
    return truncate<std::int64_t>(value);
}

int floorToInt(double value) {
    // The cast alone goes towards zero: -1.5 would give -1, not -2.
    return truncateToInt(std::floor(value));
}

int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

int roundToInt(double value) {
    // Follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives 4.
    return truncateToInt(std::nearbyint(value));
}

}  // namespace hollin
