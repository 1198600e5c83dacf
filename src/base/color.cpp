/*
 * Turns colour texts into channels and back. Names resolve to hexadecimal texts, so both forms end
 * in the same digit parser, and `Color32` does the conversion between bytes and floats.
 */
#include "base/color.h"

#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000"},   {"white", "#fff"},     {"red", "#f00"},       {"green", "#008000"}, {"blue", "#00f"},
    {"yellow", "#ff0"},  {"cyan", "#0ff"},      {"magenta", "#f0f"},   {"lime", "#0f0"},     {"grey", "#808080"},
    {"gray", "#808080"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"brown", "#a52a2a"}, {"silver", "#c0c0c0"},
};

std::optional<Color> parseDigits(std::string_view digits) {
    std::string full;
    for (const char digit : digits) {
        // Short forms double each digit: "f80" becomes "ff8800", and the opaque alpha added below
        // makes it "ff8800ff". Lengths that do not end at eight digits give no colour.
        full.append(digits.size() <= 4 ? 2 : 1, digit);
    }
    if (full.size() == 6) {
        full += "ff";
    }
    const std::optional<std::uint32_t> value = full.size() == 8 ? tryParseHex(full) : std::nullopt;
    if (!value) {
        return std::nullopt;
    }
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(*value >> shift); };
    return Color32{channel(24), channel(16), channel(8), channel(0)}.toColor();
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) {
        return parseDigits(text.substr(1));
    }
    for (const auto& [name, digits] : namedColors) {
        if (equalsIgnoringCase(text, name)) {
            // Each table entry starts with '#', so this call goes no deeper.
            return parse(digits);
        }
    }
    return std::nullopt;
}

std::string Color::toHexRgb() const {
    const Color32 color = Color32::from(*this);
    const std::uint8_t channels[] = {color.r, color.g, color.b};
    return toUpper(toHex(channels));
}

}  // namespace hollin
