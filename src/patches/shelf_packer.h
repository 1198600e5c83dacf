#pragma once

#include "engine/render/picture.h"

namespace hollin {

/// Places blocks on square pages: rows fill from left to right, and stack from the bottom up. It remembers only the
/// page that it is filling.
class ShelfPacker {
public:
    struct Place {
        PixelRect block;
        bool opensPage = false;  ///< The page before was full.
    };

    /// `spacing` stays free to the right of and above each block. Throws an ArgumentError for impossible numbers.
    ShelfPacker(int pageSize, int spacing);

    int pageSize() const { return size; }
    bool accepts(int width, int height) const { return width <= size && height <= size; }

    /// For a block that it accepts.
    Place place(int width, int height);

    void startPage() { curX = curY = maxY = 0; }

private:
    int size;
    int space;
    int curX = 0;
    int curY = 0;
    int maxY = 0;  ///< The top of the current row, with its spacing.
};

}  // namespace hollin
