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

/// Boxes by the squares of a grid over them that they cover, so that each box is held against the few near it.
class BoxGrid {
public:
    explicit BoxGrid(std::vector<Box> boxes) : boxes_(std::move(boxes)) {
        if (boxes_.empty()) {
            return;
        }
        Box all = boxes_.front();
        for (const Box& box : boxes_) {
            all.low = {std::min(all.low.x, box.low.x), std::min(all.low.y, box.low.y)};
            all.high = {std::max(all.high.x, box.high.x), std::max(all.high.y, box.high.y)};
        }
        origin_ = all.low;
        side_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(boxes_.size())))), 1, maxSide);
        square_ = {std::max((all.high.x - all.low.x) / side_, leastSquare),
                   std::max((all.high.y - all.low.y) / side_, leastSquare)};
        squares_.resize(static_cast<std::size_t>(side_) * side_);
        for (int index = 0; index < std::ssize(boxes_); ++index) {
            const Squares covered = squaresOf(boxes_[index]);
            for (int y = covered.lowY; y <= covered.highY; ++y) {
                for (int x = covered.lowX; x <= covered.highX; ++x) {
                    squares_[squareAt(x, y)].push_back(index);
                }
            }
        }
    }

    /// In index order, each box that overlaps this one.
    std::vector<int> near(const Box& box) const {
        std::vector<int> found;
        if (boxes_.empty()) {
            return found;
        }
        const Squares covered = squaresOf(box);
        for (int y = covered.lowY; y <= covered.highY; ++y) {
            for (int x = covered.lowX; x <= covered.highX; ++x) {
                std::ranges::copy_if(squares_[squareAt(x, y)], std::back_inserter(found),
                                     [&](int index) { return boxes_[index].overlaps(box); });
            }
        }
        std::ranges::sort(found);
        found.erase(std::ranges::unique(found).begin(), found.end());
        return found;
    }

private:
    static constexpr int maxSide = 1024;
    static constexpr double leastSquare = 1e-6;

    struct Squares {
        int lowX;
        int highX;
        int lowY;
        int highY;
    };

    int squareAlong(double value, double origin, double size) const {
        // Clamped before it becomes an integer: a point far out, or not a number, lies in an outer square.
        const double square = std::floor((value - origin) / size);
        if (!(square > 0)) {
            return 0;
        }
        return square < side_ - 1 ? static_cast<int>(square) : side_ - 1;
    }

    Squares squaresOf(const Box& box) const {
        return {squareAlong(box.low.x, origin_.x, square_.x), squareAlong(box.high.x, origin_.x, square_.x),
                squareAlong(box.low.y, origin_.y, square_.y), squareAlong(box.high.y, origin_.y, square_.y)};
    }

    std::size_t squareAt(int x, int y) const { return static_cast<std::size_t>(y) * side_ + x; }

    std::vector<Box> boxes_;
    Point origin_{};
    Point square_{1, 1};
    int side_ = 1;
    std::vector<std::vector<int>> squares_;
};

/// For each obstacle, in file order, the triangles whose boxes its box overlaps. The grid holds the obstacles, which
/// are few and large, rather than the triangles: a long triangle would lie in many squares of a grid as fine as theirs.
std::vector<std::vector<int>> trianglesNear(const WalkFile& walk) {
    std::vector<Box> boxes;
    for (const WalkFile::Outline& obstacle : walk.obstacles) {
        boxes.push_back(obstacle.empty() ? Box{} : boxOf(obstacle));
    }
    const BoxGrid grid(std::move(boxes));
    std::vector<std::vector<int>> near(walk.obstacles.size());
    for (int t = 0; t < std::ssize(walk.triangles); ++t) {
        for (const int o : grid.near(boxOf(walk.triangles[t]))) {
            near[o].push_back(t);
        }
    }
    return near;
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
    const std::vector<std::vector<int>> nearObstacle = trianglesNear(*this);
    std::optional<Overlap> first;
    for (int o = 0; o < std::ssize(obstacles); ++o) {
        const std::vector<int>& near = nearObstacle[o];
        if (obstacles[o].empty() || !mayReachInto(*this, o, near)) {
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
