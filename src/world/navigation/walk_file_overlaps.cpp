// Whether the walkable triangles leave the obstacles out. Where a triangle covers part of an obstacle, a route may run
// into the obstacle, and a mover that follows it stops at the obstacle's edge for good. The measure of what a triangle
// covers holds only for outlines that go once around their inside, the same way round all of it, which
// `findSelfCrossingObstacle` checks.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

#include "world/navigation/plane_point.h"
#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

using Point = PlanePoint;

/// The part of the polygon that lies at least `inset` to the left of the line through a and b, looking from a to b.
std::vector<Point> clipped(const std::vector<Point>& polygon, Point a, Point b, double inset) {
    const double margin = inset * std::hypot(b.x - a.x, b.y - a.y);
    const auto sideOf = [&](Point p) { return turnOf(a, b, p) - margin; };
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point here = polygon[i];
        const Point next = polygon[(i + 1) % polygon.size()];
        const double hereSide = sideOf(here);
        const double nextSide = sideOf(next);
        if (hereSide >= 0) {
            kept.push_back(here);
        }
        if ((hereSide >= 0) != (nextSide >= 0)) {
            const double t = hereSide / (hereSide - nextSide);
            kept.push_back({here.x + (next.x - here.x) * t, here.y + (next.y - here.y) * t});
        }
    }
    return kept;
}

double areaOf(const std::vector<Point>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

/// Whether the obstacle's inside meets the triangle shrunk by the tolerance. Clipping a simple polygon, concave or
/// not, by the three sides of a triangle leaves pieces whose signed areas add up to the area that the two share.
bool reachesInto(const WalkFile::Triangle& triangle, const WalkFile::Outline& obstacle) {
    Point a = planePointOf(triangle[0]);
    Point b = planePointOf(triangle[1]);
    const Point c = planePointOf(triangle[2]);
    const double turn = turnOf(a, b, c);
    if (turn == 0) {
        return false;
    }
    if (turn < 0) {
        std::swap(a, b);
    }
    std::vector<Point> shared;
    std::ranges::transform(obstacle, std::back_inserter(shared), planePointOf);
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        shared = clipped(shared, from, to, WalkFile::overlapTolerance);
    }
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

    /// Whether the two share a point. The box of a side along an axis has no width, and still meets others.
    bool meets(const Box& other) const {
        return other.high.x >= low.x && other.low.x <= high.x && other.high.y >= low.y && other.low.y <= high.y;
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

/// Boxes by the squares of a grid over them that they cover, so that each box is held against the few near it: a large
/// map is checked in about the time that it takes to read it, and so is an outline of many points.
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

    /// In index order, each box that overlaps or meets this one, as `Box::overlaps` or `Box::meets` tells.
    std::vector<int> near(const Box& box, bool (Box::*contact)(const Box&) const) const {
        std::vector<int> found;
        if (boxes_.empty()) {
            return found;
        }
        const Squares covered = squaresOf(box);
        for (int y = covered.lowY; y <= covered.highY; ++y) {
            for (int x = covered.lowX; x <= covered.highX; ++x) {
                std::ranges::copy_if(squares_[squareAt(x, y)], std::back_inserter(found),
                                     [&](int index) { return (boxes_[index].*contact)(box); });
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

}  // namespace

std::optional<WalkFile::Overlap> WalkFile::findTriangleInObstacle() const {
    std::vector<Box> boxes;
    for (const Outline& obstacle : obstacles) {
        boxes.push_back(obstacle.empty() ? Box{} : boxOf(obstacle));
    }
    const BoxGrid grid(std::move(boxes));
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (const int o : grid.near(boxOf(triangles[t]), &Box::overlaps)) {
            if (reachesInto(triangles[t], obstacles[o])) {
                return Overlap{static_cast<int>(t), o};
            }
        }
    }
    return std::nullopt;
}

}  // namespace hollin
