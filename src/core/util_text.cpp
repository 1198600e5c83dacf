#include <bit>
#include <cmath>
#include <utility>

#include "base/base64.h"
#include "base/file.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/number_characters.h"
#include "core/util.h"
#include "data/simple_md5.h"
#include "data/tool_utils.h"
#include "engine/host/log.h"
#include "engine/host/random.h"

namespace hollin {
namespace {

double numberOf(const Any& value) {
    if (const auto* truth = value.getIf<bool>()) {
        return *truth ? 1 : 0;
    }
    if (!value.number() && !value.isAbsent()) {
        throw CastError("the value cannot be converted to a number");
    }
    return value.number().value_or(0);
}

[[noreturn]] void throwOutOfRange(const Any& value) {
    throw ArgumentError(value.text() + " is too large or too small for the integer type");
}

}  // namespace

std::string Util::md5(ByteView data) {
    return SimpleMD5::md5(data);
}

std::string Util::md5file(const std::string& file) {
    try {
        File input(file, File::Mode::Read);
        SimpleMD5 digest;
        std::vector<std::uint8_t> buffer(64 * 1024);
        while (const std::size_t count = input.read(buffer)) {
            digest.Update(ByteView(buffer).first(count));
        }
        return toHex(digest.Final());
    } catch (const IoError& error) {
        throw IoError(concat("md5file() fail, error:", error.what()));
    }
}

int Util::HashCode(std::string_view value) {
    int hash = 0;
    for (const char16_t unit : toUtf16(value)) {
        hash = wrappingAdd(wrappingMultiply(hash, 31), unit);
    }
    return hash;
}

std::string Util::Encode(std::string_view text) {
    return toBase64(viewOf(text));
}

std::string Util::Decode(std::string_view base64) {
    return toValidUtf8(textOf(fromBase64(base64)));
}

TextEncoding Util::GetUTF8WithoutBom() {
    return TextEncoding::Utf8;
}

TextEncoding Util::GetUTF8() {
    return TextEncoding::Utf8WithMark;
}

int Util::Int(const Any& value) {
    const std::int64_t wide = Long(value);
    if (!std::in_range<int>(wide)) {
        throwOutOfRange(value);
    }
    return static_cast<int>(wide);
}

std::int64_t Util::Long(const Any& value) {
    if (const auto* exact = value.getIf<std::int64_t>()) {
        return *exact;
    }
    if (const auto* text = value.getIf<std::string>()) {
        return parseInt64(*text);
    }
    const double rounded = std::nearbyint(numberOf(value));
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) {
        throwOutOfRange(value);
    }
    return truncateToInt64(rounded);
}

float Util::Float(const Any& value) {
    const auto* text = value.getIf<std::string>();
    const double number = text ? parseFloat(*text) : static_cast<float>(numberOf(value));
    return static_cast<float>(std::nearbyint(number * 100) / 100);
}

float Util::Random(float min, float max) {
    return hollin::Random::range(min, max);
}

int Util::Random(int min, int max) {
    return hollin::Random::range(min, max);
}

int Util::ClampInt(int min, int max, float num) {
    return truncateToInt(clamp<double>(num, min, max));
}

bool Util::IsNumeric(std::string_view text) {
    return !text.empty() && std::ranges::all_of(toCodePoints(text), isNumberCharacter);
}

bool Util::IsNumber(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}

int Util::BinarySearch(const Array<int>& ascending, int value) {
    // Written out, since which of several equal elements is found is part of the result.
    for (int low = 0, high = ascending.size() - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        if (ascending[middle] == value) {
            return middle;
        }
        if (ascending[middle] < value) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

std::string Util::GetFormatNumString(std::int64_t num) {
    if (num < 10'000) {
        return toText(num);
    }
    if (num < 10'000'000) {
        return concat(static_cast<float>(num / 1000) / 10, "万");
    }
    if (num < 100'000'000) {
        return concat(num / 10'000, "万");
    }
    const std::int64_t millions = num / 1'000'000;
    const float shown = static_cast<float>(millions) / 100;
    Log::info(toText(static_cast<float>(num) / 1'000'000));
    Log::info(toText(millions));
    Log::info(toText(shown));
    return concat(shown, "亿");
}

std::string Util::GetStarString(std::string_view text) {
    return std::string(utf16Length(text), '*');
}

std::string Util::Uid(std::string_view uid) {
    return std::string(uid.substr(uid.rfind('_') + 1));
}

Color32 Util::argbToColor(std::uint32_t argb) {
    return rgbaToColor(std::rotl(argb, 8));
}

Color32 Util::rgbaToColor(std::uint32_t rgba) {
    const auto byteAt = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

Color32 Util::rgbToColor(int rgb) {
    return rgbaToColor(static_cast<std::uint32_t>(rgb) << 8 | 0xFF);
}

std::string Util::colorToHexString(Color color) {
    std::uint32_t rgba = 0;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        rgba = rgba * 256 + static_cast<std::uint32_t>(roundToInt(channel * 255));
    }
    return "0x" + formatNumber(std::int64_t{rgba}, "X");
}

}  // namespace hollin
