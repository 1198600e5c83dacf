#include "patches/shelf_packer.h"

#include "base/format.h"

namespace hollin {

ShelfPacker::ShelfPacker(int pageSize, int spacing) : size(pageSize), space(spacing) {
    Picture::checkSize(size, size);
    if (space < 0 || space > Picture::largestSide) {
        throw ArgumentError(concat("the spacing cannot be ", space));
    }
}

ShelfPacker::Place ShelfPacker::place(int width, int height) {
    // A block that opens a row raises the row before it too.
    maxY = std::max(maxY, curY + height + space);
    if (curX + width + space >= size) {
        curX = 0;
        curY = maxY;
    }
    const bool opensPage = curY + height + space >= size;
    if (opensPage) {
        startPage();
    }
    const PixelRect block{curX, curY, width, height};
    curX += width + space;
    maxY = std::max(maxY, curY + height + space);
    return {block, opensPage};
}

}  // namespace hollin
