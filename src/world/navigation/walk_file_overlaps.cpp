// Whether the walkable triangles leave the obstacles out. Where a triangle covers part of an obstacle, a route may run
// into the obstacle, and a mover that follows it stops at the obstacle's edge for good. The measure of what a triangle
// covers holds only for outlines that go once around their inside, the same way round all of it, which
// `findSelfCrossingObstacle` checks.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

#include "world/navigation/plane_clipping.h"
#include "world/navigation/triangle_sweep.h"
#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

using Point = PlanePoint;

/// Whether the obstacle's inside meets the triangle shrunk by the tolerance. Clipping a simple polygon, concave or
/// not, by the three sides of a triangle leaves pieces whose signed areas add up to the area that the two share.
bool reachesInto(const WalkFile::Triangle& triangle, const WalkFile::Outline& obstacle) {
    std::vector<Point> outline;
    std::ranges::transform(obstacle, std::back_inserter(outline), planePointOf);
    const std::vector<Point> shared = clippedInside(std::move(outline), triangle, WalkFile::overlapTolerance);
    // What remains of an obstacle that only touches the shrunk triangle is a line, whose area is rounding.
    constexpr double leastArea = 1e-9;
    return areaOf(shared) > leastArea;
}

/// An axis-parallel box, in the same precision as the overlap test.
struct Box {
    Point low;
    Point high;

    /// Whether the two share more than a border.
    bool overlaps(const Box& other) const {
        return other.high.x > low.x && other.low.x < high.x && other.high.y > low.y && other.low.y < high.y;
    }
};

Box boxOf(std::span<const Vector2> points) {
    Box box{planePointOf(points.front()), planePointOf(points.front())};
    for (const Vector2 point : points) {
        box.low = {std::min<double>(box.low.x, point.x), std::min<double>(box.low.y, point.y)};
        box.high = {std::max<double>(box.high.x, point.x), std::max<double>(box.high.y, point.y)};
    }
    return box;
}

}  // namespace

std::optional<WalkFile::Overlap> WalkFile::findTriangleInObstacle() const {
    // The sweep proves most maps sound in time n log n. Where it finds an overlap, which may be one of two obstacles,
    // each obstacle is swept again alone, with the triangles whose boxes its box overlaps, and only one that a triangle
    // may reach into is clipped by those, in file order. So obstacles laid over one another cost a sweep each, and only
    // triangles that overlap one another leave the answer to clipping.
    if (!mayReachIntoObstacles(*this)) {
        return std::nullopt;
    }
    std::vector<Box> boxes;
    for (const Triangle& triangle : triangles) {
        boxes.push_back(boxOf(triangle));
    }
    std::optional<Overlap> first;
    for (int o = 0; o < std::ssize(obstacles); ++o) {
        if (obstacles[o].empty()) {
            continue;
        }
        const Box box = boxOf(obstacles[o]);
        std::vector<int> near;
        for (int t = 0; t < std::ssize(boxes); ++t) {
            if (boxes[t].overlaps(box)) {
                near.push_back(t);
            }
        }
        if (!mayReachInto(*this, o, near)) {
            continue;
        }
        // The first pair in the order of the triangles, and then of the obstacles.
        for (const int t : near) {
            if (first && t >= first->triangle) {
                break;
            }
            if (reachesInto(triangles[t], obstacles[o])) {
                first = Overlap{t, o};
                break;
            }
        }
    }
    return first;
}

}  // namespace hollin
