/*
 * Parses colour text into channels, counting positions in UTF-16 units.
 */
#include "util/color_text.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hollin::KX_Util {
namespace {

float channelAt(std::string_view text, int start) {
    const std::string pair = sliceUtf16(text, start, 2);
    const std::optional<std::uint32_t> value = tryParseHex(pair);
    if (!value) {
        throw FormatError(concat("\"", pair, "\" is not a hexadecimal number"));
    }
    // "80" is 128 and gives 0.5.
    return static_cast<float>(*value) / 256;
}

}  // namespace

Color C_Extend_string0::S_SetColor(Color, std::string_view colorText) {
    // Alpha is 1 for up to six units; from the seventh on, a fourth pair is read.
    return {channelAt(colorText, 0), channelAt(colorText, 2), channelAt(colorText, 4),
            utf16Length(colorText) > 6 ? channelAt(colorText, 6) : 1};
}

}  // namespace hollin::KX_Util
