#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "base/shapes.h"

namespace hollin {

/// A block of whole pixels, from its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Drops the fractions.
    static PixelRect from(Rect rect);

    Rect toRect() const;
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Throws an IndexError unless the block lies within a picture of that size.
    void checkWithin(int pictureWidth, int pictureHeight) const;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the bottom. Any thread may use one.
struct Picture {
    static constexpr int largestSide = 16384;
    static constexpr int largestArea = 8192 * 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    /// Throws an ArgumentError for a size that no picture or texture can have.
    static void checkSize(int width, int height);

    static Picture filled(int width, int height, Color32 color);

    /// Reads PNG, JPEG or the first frame of a GIF. Throws a FormatError for anything else.
    static Picture decode(ByteView file);

    Bytes encodePng() const;
    Bytes encodeJpeg(int quality = 75) const;

    /// Both throw an IndexError outside the picture.
    Color32 at(int x, int y) const;
    Picture cut(PixelRect block) const;

    /// Throws an IndexError unless the block lies within the picture and `colors` fills it.
    void paste(PixelRect block, std::span<const Color32> colors);

    /// Turns rows that were stored from the top.
    void flipRows();
};

}  // namespace hollin
