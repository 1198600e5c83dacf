#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/matrix.h"
#include "base/shapes.h"

namespace hollin {

class Graphic;
class SceneObject;

/// What a graphic takes over from the objects above it.
struct InheritedState {
    int stratum = 0;  ///< Its index in `CanvasContents::sortingOrders`.
    float alpha = 1;
    std::optional<Rect> clip;  ///< In the space of the root canvas.
    bool blocksRaycasts = true;
    bool hasRaycaster = false;
};

/// The enabled graphics of a root canvas, in the order of the hierarchy. They lie in strata: one for the root, and one
/// for each canvas below it that overrides the sorting.
struct CanvasContents {
    struct Entry {
        Handle<Graphic> graphic;
        InheritedState state;
    };

    /// Walks the hierarchy anew. That is cheap enough for every frame, and leaves no list to fall out of date.
    void gather(SceneObject& root, int rootSortingOrder);

    Matrix4 canvasToWorld;
    Matrix4 worldToCanvas;
    std::vector<int> sortingOrders;
    std::vector<Entry> graphics;
};

/// The state of the walk at one object.
struct CanvasWalk {
    CanvasContents* contents;
    InheritedState inherited;
};

}  // namespace hollin
