#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/vectors.h"

namespace hollin {

/// The contents of a map's walk file, as stored. docs/content.md has the layout.
struct WalkFile {
    using Outline = std::vector<Vector2>;
    using Triangle = std::array<Vector2, 3>;

    /// Throws for a file that ends early, for a negative count, and for a block grid without blocks.
    static WalkFile read(const Bytes& bytes);

    /// Throws an ArgumentError unless there are three links for each triangle.
    Bytes write() const;

    /// For authoring: turns every triangle clockwise, and links those that share two corners exactly.
    void linkTriangles();

    /// Indices of a triangle and an obstacle whose insides overlap.
    struct Overlap {
        int triangle;
        int obstacle;
    };

    /// How far past a triangle's sides an obstacle may reach into it. Maps are authored in floats, and a triangle that
    /// ought to end at an obstacle's edge may lie across it by a little. Near a sharp corner of the triangle, which
    /// lies closer than that to both sides, a corner may reach a little further into an obstacle.
    static constexpr double overlapTolerance = 1e-3;

    /// For authoring: the first triangle, in file order, that an obstacle reaches into by more than `overlapTolerance`
    /// past each of the triangle's sides, with the first such obstacle. Touching an edge or sharing a border is fine.
    /// It holds for obstacles that `findSelfCrossingObstacle` passes: the lobes of an outline that crosses itself wind
    /// opposite ways, and what a triangle covers of one may cancel what it covers of the other. It takes time n log n
    /// in the corners and triangles; obstacles that overlap one another cost a sweep each, with the triangles whose
    /// boxes their boxes overlap. Where two of those triangles overlap, or the obstacle reaches past the tolerance into
    /// one, the obstacle is clipped by each of them.
    std::optional<Overlap> findTriangleInObstacle() const;

    /// For authoring: the first obstacle whose outline crosses itself, so that it goes round some of its inside the
    /// other way, or twice. One that only touches itself, where its lobes wind the same way, passes: at a corner, with
    /// a corner on a side, or along a cut there and back to a hole. A point that repeats the one before it, or the
    /// first, is no side. It takes time n log n in the corners, whatever the shape.
    std::optional<int> findSelfCrossingObstacle() const;

    int colCount = 1;  ///< Blocks along y.
    int rowCount = 1;  ///< Blocks along x, that is, in one row.
    Vector2 canPassPoint;
    std::vector<Outline> obstacles;
    std::vector<Triangle> triangles;
    std::vector<int> links;
    std::vector<Outline> halfTransparent;
    std::vector<int> blackBlocks;
};

}  // namespace hollin
