#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hollin {

/// Channels from 0 to 1, not multiplied by the alpha.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common English colour name.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// "RRGGBB", in upper case.
    std::string toHexRgb() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

    bool operator==(const Color&) const = default;
};

/// A colour as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Clamps and rounds each channel.
    static constexpr Color32 from(Color c) { return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}; }

    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t byteOf(float channel) {
        if (channel >= 1) {
            return 255;
        }
        return channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

}  // namespace hollin
