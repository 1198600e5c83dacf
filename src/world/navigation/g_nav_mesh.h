#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/geometry/spatial_grid.h"
#include "world/navigation/g_cell.h"
#include "world/navigation/g_nav_heap.h"
#include "world/navigation/g_triangle.h"

namespace hollin {

class GPath;

/// The walkable triangles of one map, and the obstacle edges (the constraint lines) that block sight between them.
/// It serves one search at a time, on the main thread. Links must not change once it is loaded.
class GNavMesh {
public:
    /// A slot for each triangle of the walk file; it is empty where the triangle was rejected.
    using Cells = std::vector<std::optional<GCell>>;

    GNavMesh() = default;
    GNavMesh(const GNavMesh&) = delete;
    GNavMesh& operator=(const GNavMesh&) = delete;

    /// `links` names the neighbours across AB, BC and CA of each triangle, with a negative entry for none. An entry
    /// beyond the last triangle is an IndexError.
    const Cells& loadFromData2(std::span<const GTriangle> triangles, std::vector<GLine2D> lines,
                               std::span<const int> links);

    /// Finds the neighbours by their shared corners, in quadratic time.
    const Cells& loadFromData(std::span<const GTriangle> triangles, std::vector<GLine2D> lines);

    /// No cell, and a line in the log, for a triangle with two equal corners.
    static std::optional<GCell> addFace(Vector2 a, Vector2 b, Vector2 c);
    static GCell addCell(Vector2 a, Vector2 b, Vector2 c);
    void linkCells();

    /// The cell with the lowest index that contains the point, or null.
    GCell* findCell(Vector2 p);
    const GCell* findCell(Vector2 p) const;
    bool canMove(Vector2 p) { return findCell(p) != nullptr; }

    int getNumCells() const { return static_cast<int>(cellList.size()); }

    /// Null for an empty slot.
    GCell* getCell(int index);

    /// Whether the segment crosses or touches a constraint line: on points with the 0.1 tolerance, on floats exactly.
    bool intersectContrains2(Vector2 start, Vector2 end) const;
    bool intersectContrains2(float ax, float ay, float bx, float by) const;

    /// The crossing with the first constraint line that the segment meets in the array; (0, 0) for none.
    Vector2 intersectContrains(Vector2 start, Vector2 end) const;

    static Vector2 interpolateLocal(Vector2 begin, Vector2 final, float amount) {
        return final * amount + begin * (1 - amount);
    }

    void Update(float /*elapsedTime*/) {}

    /// Fills a path that was reset with way-points that keep `entityRadius` from the ends of walls. The route leaves
    /// out `startPos` and ends with `endPos`. A forward run that fails tries once from the other end; such a reversed
    /// run gives its route from `endPos` to `startPos`.
    bool buildNavigationPath(GPath& path, GCell& startCell, Vector2 startPos, GCell& endCell, Vector2 endPos,
                             float entityRadius, bool isRevers = false);

private:
    enum class WalkEnd { Complete, RepeatedPoint };

    void makeCells(std::span<const GTriangle> triangles, std::vector<GLine2D> lines);
    void labelIslands();

    bool sees(Vector2 from, Vector2 to) const { return !intersectContrains2(from, to); }

    /// On success, `arrivalWall` leads from `wanted` back to `origin`.
    bool search(GCell& origin, const GCell& wanted, Vector2 goal);

    /// Where a mover passes a wall. On a wall shorter than its radius that point lies past the wall's far end, and
    /// `middle` gives the wall's middle to stand in for it when it proves out of reach.
    struct Passage {
        Vector2 point;
        std::optional<Vector2> middle;
    };

    /// A way-point of the walk, and the cell that it leaves.
    struct Step {
        Passage passage;
        GCell* cell;
    };

    WalkEnd walk(GPath& path, float entityRadius) const;
    /// Whether points of the walk, from the last back, moved into their walls' middles to keep `next` in reach.
    bool keepToTheGround(std::vector<Step>& steps, Vector2 next) const;
    /// Where a mover that heads from `from` to `goal` passes the wall by which the cell is left.
    Passage passageThrough(const GCell& cell, Vector2 from, Vector2 goal, float radius) const;
    void smooth(GPath& path) const;

    Cells cellList;
    std::vector<GLine2D> constrainLines;
    int sessionID = 0;
    GNavHeap heap;

    SpatialGrid cellGrid_;
    SpatialGrid lineGrid_;
    std::vector<int> islandOf_;  ///< By slot. No chain of links joins cells with different labels.
};

}  // namespace hollin
