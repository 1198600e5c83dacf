#pragma once

#include <cstddef>
#include <string_view>

#include "base/bytes.h"
#include "base/color.h"

namespace hollin {

/// The numbers are those that art patches and map textures store.
enum class TextureFormat {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    DXT1 = 10,
    DXT5 = 12,
    RGBA4444 = 13,
    BGRA32 = 14,
    ETC_RGB4 = 34,
    ETC2_RGB = 45,
    ETC2_RGBA8 = 47,
    ASTC_4x4 = 48,
    ASTC_5x5 = 49,
    ASTC_6x6 = 50,
    ASTC_8x8 = 51,
};

/// How a format lays out raw data. Rows run from the bottom, without padding.
struct FormatLayout {
    TextureFormat format;
    std::string_view name;
    int blockBytes;
    bool hasAlpha;
    Color32 (*unpack)(const std::uint8_t* pixel) = nullptr;
    void (*pack)(Color32 color, std::uint8_t* pixel) = nullptr;
    int blockSide = 1;
    unsigned deviceFormat = 0;  ///< Of a compressed format, which only the graphics device decodes.

    bool isCompressed() const { return deviceFormat != 0; }
    std::size_t byteCount(int width, int height) const;
};

std::span<const FormatLayout> textureFormats();

/// Both throw a FormatError for a number that names no format.
const FormatLayout& layoutOf(TextureFormat format);
TextureFormat textureFormatOf(int code);

inline std::string_view nameOf(TextureFormat format) {
    return layoutOf(format).name;
}

}  // namespace hollin
