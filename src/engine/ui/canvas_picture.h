#pragma once

#include <vector>

#include "engine/ui/canvas_contents.h"

namespace hollin {

class Material;
class Painter;
class Texture;

/// What a root canvas draws. Graphics that do not overlap change places so that those of one texture come together,
/// which lets a screen of pictures and captions reach the device in a few batches.
class CanvasPicture {
public:
    /// Rebuilds the meshes that are dirty, places those that moved, and sorts again if anything changed.
    void update(SceneObject& root, int sortingOrder, bool snapsToPixels, float pixelsPerUnit);

    const std::vector<int>& sortingOrders() const { return contents_.sortingOrders; }
    void paint(Painter& painter, int stratum, bool ignoresDepth) const;

private:
    /// All that the order depends on.
    struct Footprint {
        int entry;
        int stratum;
        const Material* material;
        const Texture* texture;
        std::optional<Rect> clip;
        Rect bounds;

        bool operator==(const Footprint&) const = default;
        bool batchesWith(const Footprint& other) const;
    };

    using Run = std::vector<const Footprint*>;

    void place(Graphic& graphic, float snapDensity) const;
    void addFootprint(int index);
    void sort();
    static Run& runFor(const Footprint& footprint, std::vector<Run>& runs);

    CanvasContents contents_;
    std::vector<Footprint> footprints_;
    std::vector<Footprint> sortedFootprints_;  ///< What `order_` was made from.
    std::vector<std::vector<int>> order_;      ///< For each stratum, indices of the contents' graphics.
};

}  // namespace hollin
