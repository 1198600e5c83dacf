/*
 * Builds a grid mesh from the cell size and cell counts, and gives it to the object's mesh filter.
 * `addVertices` lays out the corners row by row and `trianglesOf` computes indices from that same
 * order, so the two must change together.
 */
#include "characters/plane_builder.h"

#include "base/format.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

void addVertices(Mesh& mesh, PlaneBuilder::GridSize grid, Vector2 cell) {
    const Vector2 cells{static_cast<float>(grid.x), static_cast<float>(grid.y)};
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    // There is one more corner than cells along a side: 2 by 2 cells take 9 vertices.
    for (int row = 0; row <= grid.y; ++row) {
        for (int column = 0; column <= grid.x; ++column) {
            const Vector2 corner{static_cast<float>(column), static_cast<float>(row)};
            // Subtracting half the full size centres the grid: two cells of size 1 span -1 to 1.
            const Vector2 place = scaled(cell, corner) - scaled(cell, cells) / 2;
            positions.push_back({place.x, 0, place.y});
            uv.push_back({corner.x / cells.x, corner.y / cells.y});
        }
    }
    mesh.setVertices(positions);
    mesh.setUv(uv);
}

std::vector<int> trianglesOf(PlaneBuilder::GridSize grid) {
    std::vector<int> triangles;
    for (int row = 0; row < grid.y; ++row) {
        for (int column = 0; column < grid.x; ++column) {
            // In a 2 by 2 grid, column 1 of row 0 has near 1 and far 4, giving triangles 1, 4, 5
            // and 5, 2, 1. This winding faces up.
            const int near = column + row * (grid.x + 1);
            const int far = near + grid.x + 1;
            triangles.insert(triangles.end(), {near, far, far + 1, far + 1, near + 1, near});
        }
    }
    return triangles;
}

}  // namespace

void PlaneBuilder::UpdateMesh() {
    // Also keeps the uv division from dividing by zero.
    if (std::min(_gridSize.x, _gridSize.y) < 1 || std::max(_gridSize.x, _gridSize.y) > mostCellsASide) {
        throw ArgumentError(concat("a grid cannot have ", _gridSize.x, " by ", _gridSize.y, " cells"));
    }
    const auto mesh = std::make_shared<Mesh>();
    addVertices(*mesh, _gridSize, _cellSize);
    mesh->setTriangles(trianglesOf(_gridSize));
    mesh->recalculateNormals();
    mesh->recalculateTangents();

    _meshFilter = sceneObject().getOrAddComponent<MeshFilter>();
    _meshRenderer = sceneObject().getComponent<MeshRenderer>();
    _meshFilter->setMesh(mesh);
}

}  // namespace hollin
