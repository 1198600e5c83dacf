#pragma once

#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

class MeshFilter;
class MeshRenderer;

/// Gives its object a flat grid that faces up and is centred on it.
class PlaneBuilder final : public Component {
public:
    static constexpr int mostCellsASide = 512;

    struct GridSize {
        int x = 2;
        int y = 2;
    };

    /// Also runs at creation. Throws an ArgumentError for a grid without cells, or with too many.
    void UpdateMesh();

    Handle<MeshFilter> _meshFilter;
    Handle<MeshRenderer> _meshRenderer;
    Vector2 _cellSize{1, 1};
    GridSize _gridSize;

private:
    void onCreate() override { UpdateMesh(); }
};

}  // namespace hollin
