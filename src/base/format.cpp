/*
 * Prints numbers and fills composite formats. A number first becomes its shortest text, which is
 * read back into decimal digits, rounded there and laid out by a picture; the letters F, N and D
 * are rewritten as pictures, while X prints the integer directly. `formatWith` cuts out each hole,
 * and `fillHole` sends numbers that have a pattern down the same path.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

template <class Real>
std::string shortestText(Real value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Minus zero equals 0 and so prints as "0". Upper case gives the "E" that `decimalOf` looks
    // for.
    return toUpper(fmt::format("{}", value == 0 ? Real(0) : value));
}

/// A number as decimal digits, so that rounding acts on what a reader sees and not on the binary value.
struct Decimal {
    bool negative = false;
    // Empty for numbers below 1.
    std::string whole;  // Without leading zeros.
    // Keeps its leading zeros: 0.05 has "05".
    std::string fraction;
};

/// Reads a text that `toText` wrote. NaN and the infinities have no digits.
std::optional<Decimal> decimalOf(std::string_view text) {
    Decimal number;
    number.negative = text.starts_with('-');
    text.remove_prefix(number.negative ? 1 : 0);
    // "NaN" and "Infinity" start with a letter, also once the sign is gone.
    if (text.empty() || !isDigit(text.front())) {
        return std::nullopt;
    }
    const std::string_view mantissa = text.substr(0, text.find('E'));
    const int exponent = mantissa.size() < text.size() ? parseInt(text.substr(mantissa.size() + 1)) : 0;
    // Where the point falls among the digits once the exponent is applied; it may lie outside
    // them. "1.5E-7" gives 1 - 7 = -6, so six zeros go in front and the fraction is "00000015".
    // "1E+21" gives 22, so the "1" is filled up with zeros to 22 digits.
    const int point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size())) + exponent;

    std::string digits = std::string(std::max(-point, 0), '0') + replaceAll(mantissa, ".", "");
    const std::size_t wholeLength = std::max(point, 0);
    digits.resize(std::max(digits.size(), wholeLength), '0');
    number.whole = digits.substr(0, wholeLength);
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    number.fraction = digits.substr(wholeLength);
    return number;
}

void roundTo(Decimal& number, std::size_t decimals) {
    // The first dropped digit alone decides, and must be read before the resize removes it. 2.675
    // to two decimals gives 2.68, although the nearest double lies just below 2.675.
    bool carry = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
    number.fraction.resize(decimals, '0');
    // The carry runs from the last decimal through the whole part: 9.996 to two decimals turns
    // "99" into "00" and "9" into "0", and the "1" put in front makes 10.00.
    for (std::string* part : {&number.fraction, &number.whole}) {
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry) {
        number.whole.insert(0, "1");
    }
    // Keeps -0.001 to two decimals from showing as "-0.00".
    if (number.whole.empty() && number.fraction.find_first_not_of('0') == std::string::npos) {
        number.negative = false;
    }
}

std::string groupedInThousands(std::string digits) {
    // Goes from right to left, so an inserted comma does not shift the places still to come:
    // "1234567", "1234,567", "1,234,567".
    for (std::size_t end = digits.size(); end > 3; end -= 3) {
        digits.insert(end - 3, ",");
    }
    return digits;
}

std::string applyPicture(Decimal number, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    // Without a place for digits, the pattern's text stands alone and the number is not shown.
    if (first == std::string_view::npos) {
        return std::string(pattern);
    }
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view before = picture.substr(0, picture.find('.'));
    const std::string_view after = picture.substr(std::min(before.size() + 1, picture.size()));
    const std::size_t leastWhole = std::count(before.begin(), before.end(), '0');
    const std::size_t leastDecimals = std::count(after.begin(), after.end(), '0');

    // Rounds to all the places and then drops zeros that only a "#" asked for. With "#,##0.0#",
    // 1234.5 becomes "50" after the point, loses one zero and prints as "1,234.5".
    roundTo(number, after.size());
    while (number.fraction.size() > leastDecimals && number.fraction.back() == '0') {
        number.fraction.pop_back();
    }
    // The inner minimum keeps the unsigned difference from going below zero. 5 with "000" gets two
    // zeros.
    number.whole.insert(0, leastWhole - std::min(leastWhole, number.whole.size()), '0');
    // The sign goes before the pattern's leading text, not next to the digits.
    return concat(number.negative ? "-" : "", pattern.substr(0, first),
                  contains(before, ",") ? groupedInThousands(number.whole) : number.whole,
                  number.fraction.empty() ? "" : ".", number.fraction, pattern.substr(end));
}

/// Negative numbers show their two's complement, in 32 bits when they fit.
std::string hexOf(std::int64_t value, int width) {
    // Cutting to 32 bits before the value widens again is what drops the upper digits: -1 gives
    // "ffffffff", not sixteen of them.
    const bool narrow = value < 0 && value >= INT32_MIN;
    return fmt::format("{:0{}x}", narrow ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value),
                       width);
}

std::string applyPattern(const std::string& text, std::string_view pattern) {
    const std::optional<Decimal> number = decimalOf(text);
    // The code below needs at least one character in the pattern.
    if (!number || pattern.empty()) {
        return text;
    }
    // A letter with at most two digits. Pictures such as "00" pass this test too, but match no
    // letter and reach the default case.
    const bool isLettered = pattern.size() <= 3 && std::all_of(pattern.begin() + 1, pattern.end(), isDigit);
    const std::optional<int> precision = tryParseInt(pattern.substr(1));
    switch (isLettered ? pattern.front() : '0') {
        case 'F':
        case 'f':
            return applyPicture(*number, "0." + std::string(precision.value_or(2), '0'));
        case 'N':
        case 'n':
            return applyPicture(*number, "#,0." + std::string(precision.value_or(2), '0'));
        case 'D':
        case 'd':
            return applyPicture(*number, std::string(std::max(precision.value_or(1), 1), '0'));
        case 'X':
            // Reads the text as an integer, so a number with a fraction or an exponent ends in a
            // FormatError.
            return toUpper(hexOf(parseInt64(text), precision.value_or(1)));
        case 'x':
            return hexOf(parseInt64(text), precision.value_or(1));
        default:
            return applyPicture(*number, pattern);
    }
}

/// The text for what stands between a pair of braces.
std::string fillHole(std::string_view hole, std::span<const FormatArgument> arguments) {
    const std::size_t colon = hole.find(':');
    const std::optional<int> index = tryParseInt(hole.substr(0, colon));
    // A negative index becomes a huge unsigned number and fails the same test.
    if (!index || static_cast<std::size_t>(*index) >= arguments.size()) {
        throw FormatError(concat("the format has no value for {", hole, "}"));
    }
    const FormatArgument& argument = arguments[*index];
    if (colon == std::string_view::npos || !argument.isNumber) {
        return argument.text;
    }
    return applyPattern(argument.text, hole.substr(colon + 1));
}

}  // namespace

std::string toText(bool value) {
    return value ? "True" : "False";
}

std::string toText(float value) {
    // Printed as a float: widened to double first, 0.1f would show as "0.10000000149011612".
    return shortestText(value);
}

std::string toText(double value) {
    return shortestText(value);
}

std::string formatNumber(double value, std::string_view pattern) {
    return applyPattern(toText(value), pattern);
}

std::string formatNumber(float value, std::string_view pattern) {
    return applyPattern(toText(value), pattern);
}

std::string formatNumber(std::int64_t value, std::string_view pattern) {
    return applyPattern(toText(value), pattern);
}

std::string formatNumber(int value, std::string_view pattern) {
    return applyPattern(toText(value), pattern);
}

std::string formatWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            text += c;
            ++at;
        } else {
            const std::size_t close = format.find('}', at);
            if (c == '}' || close == std::string_view::npos) {
                throw FormatError(concat("stray brace in the format ", quotedExcerptOf(format)));
            }
            text += fillHole(format.substr(at + 1, close - at - 1), arguments);
            // The loop's own step then passes the closing brace.
            at = close;
        }
    }
    return text;
}

}  // namespace hollin
