/*
 * Holds pixels bottom row first, while the picture files store the top row first, so `decode` and
 * `encode` each turn the rows once. The stb library does the reading and writing of files. Sizes
 * and blocks are checked before pixels are touched, and the index arithmetic in the other methods
 * relies on those checks.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/format.h"
#include "base/numbers.h"

namespace hollin {
namespace {

// stb is asked for this many channels whatever the file holds, which is what lets `decode` view
// its bytes as Color32.
constexpr int channelCount = sizeof(Color32);

[[noreturn]] void throwUndecodable() {
    throw FormatError("the data is not a PNG, JPEG or GIF picture, or is damaged");
}

/// stb knows further formats, some of them without a signature, which would make pictures of almost anything.
bool hasKnownSignature(ByteView file) {
    const std::string_view start = textOf(file);
    return start.starts_with("\x89PNG") || start.starts_with("\xFF\xD8") || start.starts_with("GIF8");
}

// stb hands over the file in pieces, so each call adds to the end.
void appendTo(void* file, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(file);
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

/// `write` gets the growing file and the pixels from the top row down.
Bytes encode(Picture picture, const auto& write) {
    Picture::checkSize(picture.width, picture.height);
    picture.flipRows();
    std::vector<std::uint8_t> file;
    if (write(&file, picture.pixels.data()) == 0) {
        throw StateError("the picture cannot be encoded");
    }
    return file;
}

}  // namespace

PixelRect PixelRect::from(Rect rect) {
    // Position and size lose their fractions separately, so the far edge can move by more than one
    // pixel: x = 1.6 with width 2.8 ends at 1 + 2 = 3 instead of 4.4.
    return {truncateToInt(rect.x), truncateToInt(rect.y), truncateToInt(rect.width), truncateToInt(rect.height)};
}

Rect PixelRect::toRect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

void PixelRect::checkWithin(int pictureWidth, int pictureHeight) const {
    // Subtracting from the picture's size avoids the overflow that x + width could run into, and
    // relies on x and y having been found non-negative first. An empty block on the far edge is
    // accepted.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > pictureWidth - x || height > pictureHeight - y) {
        throw IndexError(concat("the block of ", width, "x", height, " at (", x, ", ", y, ") leaves the ", pictureWidth,
                                "x", pictureHeight, " pixels"));
    }
}

void Picture::checkSize(int width, int height) {
    // The sides are tested before the product, which then is at most 16384 * 16384 and fits an
    // int. 16384x4096 is just allowed, 16384x4097 is not.
    if (width < 1 || height < 1 || width > largestSide || height > largestSide || width * height > largestArea) {
        throw ArgumentError(concat("a picture cannot be ", width, "x", height, " pixels"));
    }
}

Picture Picture::filled(int width, int height, Color32 color) {
    checkSize(width, height);
    return {width, height, std::vector<Color32>(width * height, color)};
}

Picture Picture::decode(ByteView file) {
    Picture picture;
    // stb takes the length as an int, so a longer file is cut to what an int can hold.
    const int length = static_cast<int>(std::min<std::size_t>(file.size(), INT32_MAX));
    if (!hasKnownSignature(file) ||
        !stbi_info_from_memory(file.data(), length, &picture.width, &picture.height, nullptr)) {
        throwUndecodable();
    }
    // The size comes from the file's header and is checked before the pixels are decoded, so an
    // oversized picture is refused without the memory for it.
    checkSize(picture.width, picture.height);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), length, &picture.width, &picture.height, nullptr, channelCount),
        stbi_image_free);
    // A readable header does not mean that the pixels are intact, so decoding can still fail here.
    if (!decoded) {
        throwUndecodable();
    }
    const auto* first = reinterpret_cast<const Color32*>(decoded.get());
    picture.pixels.assign(first, first + picture.width * picture.height);
    picture.flipRows();
    return picture;
}

Bytes Picture::encodePng() const {
    return encode(*this, [&](void* file, const Color32* rows) {
        // The final 0 is the row stride, which stb takes to mean that the rows follow each other
        // without padding.
        return stbi_write_png_to_func(appendTo, file, width, height, channelCount, rows, 0);
    });
}

Bytes Picture::encodeJpeg(int quality) const {
    return encode(*this, [&](void* file, const Color32* rows) {
        return stbi_write_jpg_to_func(appendTo, file, width, height, channelCount, rows, clamp(quality, 1, 100));
    });
}

Color32 Picture::at(int x, int y) const {
    // Each coordinate is checked by itself, since x = width would otherwise read the first pixel
    // of the next row. In a picture 3 wide, (1, 2) is pixel 2 * 3 + 1 = 7.
    return pixels[checkedIndex(y, height) * width + checkedIndex(x, width)];
}

Picture Picture::cut(PixelRect block) const {
    block.checkWithin(width, height);
    Picture part{block.width, block.height};
    part.pixels.reserve(block.width * block.height);
    for (int row = block.y; row < block.y + block.height; ++row) {
        const auto start = pixels.begin() + row * width + block.x;
        part.pixels.insert(part.pixels.end(), start, start + block.width);
    }
    return part;
}

void Picture::paste(PixelRect block, std::span<const Color32> colors) {
    block.checkWithin(width, height);
    // Both checks come before the first row is copied, so a refused paste changes nothing.
    checkRange(0, block.width * block.height, colors.size());
    for (int row = 0; row < block.height; ++row) {
        std::copy_n(colors.begin() + row * block.width, block.width,
                    pixels.begin() + (block.y + row) * width + block.x);
    }
}

void Picture::flipRows() {
    // Half the rows are enough, as each swap settles two. Of five rows, 0 and 4 change places,
    // then 1 and 3, and row 2 stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto low = pixels.begin() + row * width;
        std::swap_ranges(low, low + width, pixels.begin() + (height - 1 - row) * width);
    }
}

}  // namespace hollin
