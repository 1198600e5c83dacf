/*
 * Turns durations, large numbers and base 36 or 62 digits into text, and digits back into numbers.
 * Both digit bases share one pair of converters, which must agree on the order of the alphabet:
 * digits, small letters, capitals. The duration text reads the shared `textColor` at each call, so
 * changing that colour affects later results only.
 */
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "util/string_helpers.h"

namespace hollin::CS_Util {
namespace {

constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string toDigits(std::int64_t number, int base) {
    if (number < 0) {
        throw ArgumentError(concat("overflow: ", number, " has no digits in base ", base));
    }
    std::string digits;
    for (; number > 0; number /= base) {
        // The lowest digit comes out first, so each new one goes to the front: 125 in base 62
        // gives 1, then 2, and reads "21".
        digits.insert(digits.begin(), alphabet[number % base]);
    }
    return digits;
}

int digitValue(unsigned char character, int base) {
    if (character >= 'a') {
        return character - 'a' + 10;
    }
    // Capitals follow the small letters in base 62, so "z" is 35 and "A" is 36.
    return base > 36 && character >= 'A' ? character - 'A' + 36 : character - '0';
}

template <class Integer>
Integer fromDigits(std::string_view digits, int base, std::size_t longest) {
    Integer number = 0;
    for (const char character : digits) {
        const int digit = digitValue(character, base);
        // The length is tested before the first digit is added. An empty text skips the loop and
        // gives 0.
        if (digit < 0 || digits.size() > longest) {
            throw ArgumentError(concat("overflow: ", quotedExcerptOf(digits), " is no number in base ", base));
        }
        // Wrapping arithmetic avoids signed overflow, which is undefined behaviour.
        number = wrappingAdd(wrappingMultiply(number, base), digit);
    }
    return number;
}

}  // namespace

std::string C_Extend_string0::S_TimeToString(int z秒) {
    static constexpr struct {
        int seconds;
        char letter;
    } units[] = {{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}};
    const auto amount = [](int count, char letter) { return S_SetColor(toText(count), textColor) + letter; };

    // The units must run from large to small, because the first that fits wins and the next one
    // supplies the rest. 3900 seconds give "1h5m"; 3605 give "1h", as the 5 seconds do not fill a
    // minute.
    for (std::size_t i = 0; i + 1 < std::size(units); ++i) {
        if (z秒 >= units[i].seconds) {
            const int rest = z秒 % units[i].seconds / units[i + 1].seconds;
            const std::string larger = amount(z秒 / units[i].seconds, units[i].letter);
            return rest > 0 ? larger + amount(rest, units[i + 1].letter) : larger;
        }
    }
    return amount(std::max(z秒, 0), 's');
}

std::string C_Extend_string0::S_TimeToString(float v秒) {
    return S_TimeToString(truncateToInt(v秒));
}

std::string C_Extend_string0::S_NumberToString(double value, std::string_view format) {
    // Negative numbers of any size, infinities and NaN also end here, without a unit.
    if (value < 1000 || !std::isfinite(value)) {
        return formatNumber(value, format);
    }
    const std::string digits = formatNumber(value, "0");
    // 12345 has five digits, so there is one group and the unit is K. The first three digits are
    // kept and the point goes in after 5 % 3 = 2 of them: "12.3K". With six digits no point is
    // needed: 123456 gives "123K".
    const std::size_t groups = (digits.size() - 1) / 3;
    if (groups > GetVs.size()) {
        return toText(value);
    }
    std::string text = digits.substr(0, 3);
    if (digits.size() % 3 != 0) {
        text.insert(digits.size() % 3, ".");
    }
    return text + GetVs[groups - 1];
}

std::string C_Extend_string0::S_NumberToString(int value, std::string_view) {
    // The cast selects the double form; without it the function would call itself forever.
    return S_NumberToString(static_cast<double>(value));
}

std::string C_Extend_string0::S_NumberToString(std::int64_t value, std::string_view) {
    return S_NumberToString(static_cast<double>(value));
}

std::string C_Extend_string0::S_10进制到62进制(std::int64_t z数字) {
    return toDigits(z数字, 62);
}

std::int64_t C_Extend_string0::S_62进制到10进制(std::string_view ss) {
    // The largest 64-bit value needs 11 digits in base 62, and the largest int needs 6 in base 36.
    return fromDigits<std::int64_t>(ss, 62, 11);
}

std::string C_Extend_string0::S_10进制到36进制(int z数字) {
    return toDigits(z数字, 36);
}

int C_Extend_string0::S_36进制到10进制(std::string_view ss) {
    return fromDigits<int>(ss, 36, 6);
}

}  // namespace hollin::CS_Util
