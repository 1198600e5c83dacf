#pragma once

#include <memory>
#include <string_view>

#include "base/any_object.h"

namespace hollin {

class Texture2D;

/// The picture of one square of a map.
struct MapBlock : AnyObject {
    MapBlock() = default;
    explicit MapBlock(std::shared_ptr<Texture2D> picture) : tex(std::move(picture)) {}

    std::shared_ptr<Texture2D> tex;

    /// From 0, and from the map's top left corner; -1 for a tile that stands in for any block.
    int col = -1;
    int row = -1;

    float lastUsedTime = 0;  ///< Real time.
};

/// A place in a map's grid of blocks: a column, and a row counted from the top. It may lie outside the map.
struct BlockCell {
    int x = 0;
    int y = 0;

    /// `index` counts from 0, row by row.
    static BlockCell at(int index, int blocksPerRow) { return {index % blocksPerRow, index / blocksPerRow}; }
    int index(int blocksPerRow) const;
};

/// The shape of the patch of blocks that is shown around the camera. Its slots run line by line from the top left.
struct BlockWindow {
    static constexpr int mostSlots = 32;

    /// The one for the configured screen type and the screen's size now.
    static BlockWindow current();

    int slotCount() const { return isBig ? mostSlots : 24; }

    /// The screens that have this window, in words.
    std::string_view screens() const;
    BlockCell cellOf(int slot, BlockCell core) const;

    bool operator==(const BlockWindow&) const = default;

    bool isPortrait = false;
    bool isBig = false;
};

}  // namespace hollin
