/*
 * Keeps one constant table that says how each pixel format stores its data. Uncompressed entries
 * come from a template that takes the place of every channel at compile time and yields a pair of
 * functions between raw bytes and Color32. Block-compressed entries have null functions and carry
 * a block size and a device format instead, so callers must check `isCompressed` before they
 * unpack or pack. Lookups by format or by stored number walk the same table, and a number without
 * an entry ends in a FormatError.
 */
#include "engine/render/texture_format.h"

#include <GLES3/gl3.h>
// The extensions need the types of the core header.
#include <GLES2/gl2ext.h>

#include "base/format.h"

namespace hollin {
namespace {

/// Where a channel lies in a pixel that is read as a little-endian number. One without bits reads as full.
struct Channel {
    int shift = 0;
    int bits = 0;

    // Zero for a channel without bits: `pack` then adds nothing to the pixel, and `unpack` must
    // test `bits` before it divides.
    constexpr std::uint32_t largest() const { return (1u << bits) - 1; }

    constexpr std::uint8_t unpack(std::uint32_t pixel) const {
        // Half the divisor is added to round to the nearest. In five bits, 16 becomes (16 * 255 +
        // 15) / 31 = 132.
        return bits == 0 ? 255 : (((pixel >> shift) & largest()) * 255 + largest() / 2) / largest();
    }

    // The division binds tighter than the shift. 132 goes back to (132 * 31 + 127) / 255 = 16 in
    // five bits, so a stored value survives a round trip.
    constexpr std::uint32_t pack(std::uint8_t value) const { return (value * largest() + 127) / 255 << shift; }
};

template <Channel r, Channel g, Channel b, Channel a>
constexpr FormatLayout plain(TextureFormat format, std::string_view name) {
    constexpr int byteCount = (r.bits + g.bits + b.bits + a.bits) / 8;
    // Neither lambda captures anything, which lets them turn into the plain function pointers of
    // FormatLayout.
    const auto unpack = [](const std::uint8_t* bytes) {
        std::uint32_t pixel = 0;
        for (int i = 0; i < byteCount; ++i) {
            // Widened before the shift, since a byte promoted to int would reach the sign bit in
            // the fourth place.
            pixel |= static_cast<std::uint32_t>(bytes[i]) << 8 * i;
        }
        return Color32{r.unpack(pixel), g.unpack(pixel), b.unpack(pixel), a.unpack(pixel)};
    };
    const auto pack = [](Color32 color, std::uint8_t* bytes) {
        const std::uint32_t pixel = r.pack(color.r) | g.pack(color.g) | b.pack(color.b) | a.pack(color.a);
        for (int i = 0; i < byteCount; ++i) {
            bytes[i] = static_cast<std::uint8_t>(pixel >> 8 * i);
        }
    };
    return {format, name, byteCount, a.bits > 0, unpack, pack};
}

constexpr FormatLayout blocks(TextureFormat format, std::string_view name, int side, int bytes, GLenum deviceFormat) {
    // In this table the 16-byte blocks are just those with alpha. A format that breaks this needs
    // a flag of its own.
    return {format, name, bytes, bytes == 16, nullptr, nullptr, side, deviceFormat};
}

constexpr Channel none;
template <int index>
constexpr Channel byteAt{8 * index, 8};
template <int index>
constexpr Channel nibbleAt{4 * index, 4};

using enum TextureFormat;

// The 16-bit names read from the highest bits down, the names of whole bytes from the first byte
// on: ARGB4444 has alpha in bits 12 to 15, ARGB32 in byte 0.
constexpr FormatLayout layouts[] = {
    plain<none, none, none, byteAt<0>>(Alpha8, "Alpha8"),
    plain<nibbleAt<2>, nibbleAt<1>, nibbleAt<0>, nibbleAt<3>>(ARGB4444, "ARGB4444"),
    plain<byteAt<0>, byteAt<1>, byteAt<2>, none>(RGB24, "RGB24"),
    plain<byteAt<0>, byteAt<1>, byteAt<2>, byteAt<3>>(RGBA32, "RGBA32"),
    plain<byteAt<1>, byteAt<2>, byteAt<3>, byteAt<0>>(ARGB32, "ARGB32"),
    plain<Channel{11, 5}, Channel{5, 6}, Channel{0, 5}, none>(RGB565, "RGB565"),
    plain<nibbleAt<3>, nibbleAt<2>, nibbleAt<1>, nibbleAt<0>>(RGBA4444, "RGBA4444"),
    plain<byteAt<2>, byteAt<1>, byteAt<0>, byteAt<3>>(BGRA32, "BGRA32"),
    blocks(DXT1, "DXT1", 4, 8, GL_COMPRESSED_RGB_S3TC_DXT1_EXT),
    blocks(DXT5, "DXT5", 4, 16, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT),
    // The second ETC format is a superset of the first.
    blocks(ETC_RGB4, "ETC_RGB4", 4, 8, GL_COMPRESSED_RGB8_ETC2),
    blocks(ETC2_RGB, "ETC2_RGB", 4, 8, GL_COMPRESSED_RGB8_ETC2),
    blocks(ETC2_RGBA8, "ETC2_RGBA8", 4, 16, GL_COMPRESSED_RGBA8_ETC2_EAC),
    blocks(ASTC_4x4, "ASTC_4x4", 4, 16, GL_COMPRESSED_RGBA_ASTC_4x4_KHR),
    blocks(ASTC_5x5, "ASTC_5x5", 5, 16, GL_COMPRESSED_RGBA_ASTC_5x5_KHR),
    blocks(ASTC_6x6, "ASTC_6x6", 6, 16, GL_COMPRESSED_RGBA_ASTC_6x6_KHR),
    blocks(ASTC_8x8, "ASTC_8x8", 8, 16, GL_COMPRESSED_RGBA_ASTC_8x8_KHR),
};

}  // namespace

std::size_t FormatLayout::byteCount(int width, int height) const {
    // Rounds up, as a partly covered block is stored whole: 10 pixels in blocks of 4 take (10 + 3)
    // / 4 = 3. With a side of 1 this is the pixel count.
    const auto blocksAlong = [&](int pixels) { return (static_cast<std::size_t>(pixels) + blockSide - 1) / blockSide; };
    return blocksAlong(width) * blocksAlong(height) * blockBytes;
}

std::span<const FormatLayout> textureFormats() {
    return layouts;
}

const FormatLayout& layoutOf(TextureFormat format) {
    for (const FormatLayout& layout : layouts) {
        if (layout.format == format) {
            return layout;
        }
    }
    throw FormatError(concat("unknown texture format ", static_cast<int>(format)));
}

TextureFormat textureFormatOf(int code) {
    // The cast accepts any number; the lookup is what rejects unknown ones.
    return layoutOf(static_cast<TextureFormat>(code)).format;
}

}  // namespace hollin
