/*
 * Turns a slot of the window into a cell of the map. The screen mode gives the number of columns
 * and the core's place within the window, and a slot's distance from that place is added to the
 * map cell of the core.
 */
#include "world/view/block_window.h"

#include "base/numbers.h"
#include "world/map_create_mgr.h"

namespace hollin {
namespace {

struct Shape {
    int columns;
    BlockCell core;  ///< Its place within the window.
};

// The 24 or 32 slots make 4 lines in landscape, and 6 or 8 lines of 4 in portrait.
Shape shapeOf(BlockWindow window) {
    if (window.isPortrait) {
        return {4, {2, window.isBig ? 4 : 3}};
    }
    return window.isBig ? Shape{8, {3, 2}} : Shape{6, {2, 2}};
}

}  // namespace

// A cell beside the map still gets a number: (-1, 1) with 6 blocks per row gives 5, the same as
// (5, 0).
int BlockCell::index(int blocksPerRow) const {
    return wrappingAdd(wrappingMultiply(y, blocksPerRow), x);
}

BlockWindow BlockWindow::current() {
    const bool isPortrait = MapCreateMgr::IsPortrait();
    return {isPortrait, isPortrait ? MapCreateMgr::IsPortraitBigAspectRatio() : MapCreateMgr::IsBigAspectRatio()};
}

std::string_view BlockWindow::screens() const {
    if (isPortrait) {
        return isBig ? "a portrait screen at least three times higher than wide" : "a portrait screen";
    }
    return isBig ? "a landscape screen over 2.2 times wider than high" : "a landscape screen";
}

// In the normal landscape window with core (10, 5), slot 0 is cell (8, 3) and slot 14 is the core
// itself.
BlockCell BlockWindow::cellOf(int slot, BlockCell core) const {
    const Shape shape = shapeOf(*this);
    const BlockCell within = BlockCell::at(slot, shape.columns);
    return {wrappingAdd(core.x, within.x - shape.core.x), wrappingAdd(core.y, within.y - shape.core.y)};
}

}  // namespace hollin
