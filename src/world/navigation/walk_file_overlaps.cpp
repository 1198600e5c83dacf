// Whether the walkable triangles leave the obstacles out. Where a triangle covers part of an obstacle, a route may run
// into the obstacle, and a mover that follows it stops at the obstacle's edge for good. The measure of what a triangle
// covers holds only for outlines that go once around their inside, the same way round all of it, which
// `findSelfCrossingObstacle` checks.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

/// In double precision, so that rounding stays far below the tolerance on the largest maps.
struct Point {
    double x;
    double y;
};

Point pointOf(Vector2 v) {
    return {v.x, v.y};
}

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The part of the polygon that lies at least `inset` to the left of the line through a and b, looking from a to b.
std::vector<Point> clipped(const std::vector<Point>& polygon, Point a, Point b, double inset) {
    const double margin = inset * std::hypot(b.x - a.x, b.y - a.y);
    const auto sideOf = [&](Point p) { return cross(a, b, p) - margin; };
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
    Point a = pointOf(triangle[0]);
    Point b = pointOf(triangle[1]);
    const Point c = pointOf(triangle[2]);
    const double turn = cross(a, b, c);
    if (turn == 0) {
        return false;
    }
    if (turn < 0) {
        std::swap(a, b);
    }
    std::vector<Point> shared;
    std::ranges::transform(obstacle, std::back_inserter(shared), pointOf);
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
    Box box{pointOf(points.front()), pointOf(points.front())};
    for (const Vector2 point : points) {
        box.low = {std::min<double>(box.low.x, point.x), std::min<double>(box.low.y, point.y)};
        box.high = {std::max<double>(box.high.x, point.x), std::max<double>(box.high.y, point.y)};
    }
    return box;
}

Box boxOf(Point a, Point b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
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

/// Whether p, which lies on the line through a and b, lies between them.
bool liesBetween(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

/// How two sides share points: not at all, where one touches the other, with an end or along a part of it, or where
/// each crosses the other.
enum class Contact { None, Touch, Cross };

Contact contactOf(Point a, Point b, Point c, Point d) {
    const double abc = cross(a, b, c);
    const double abd = cross(a, b, d);
    const double cda = cross(c, d, a);
    const double cdb = cross(c, d, b);
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) {
        return Contact::Cross;
    }
    const bool touches = (abc == 0 && liesBetween(a, b, c)) || (abd == 0 && liesBetween(a, b, d)) ||
                         (cda == 0 && liesBetween(c, d, a)) || (cdb == 0 && liesBetween(c, d, b));
    return touches ? Contact::Touch : Contact::None;
}

bool operator==(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

/// The corners of an outline, without a point that repeats the one before it, nor a last one that repeats the first.
std::vector<Point> cornersOf(const WalkFile::Outline& outline) {
    std::vector<Point> corners;
    for (const Vector2 point : outline) {
        if (corners.empty() || pointOf(point) != corners.back()) {
            corners.push_back(pointOf(point));
        }
    }
    while (corners.size() > 1 && corners.back() == corners.front()) {
        corners.pop_back();
    }
    return corners;
}

/// The closest contact between two sides of the outline that do not follow one another.
Contact selfContactOf(const std::vector<Point>& corners) {
    const int count = static_cast<int>(corners.size());
    const auto from = [&](int side) { return corners[side]; };
    const auto to = [&](int side) { return corners[(side + 1) % count]; };
    std::vector<Box> boxes;
    for (int side = 0; side < count; ++side) {
        boxes.push_back(boxOf(from(side), to(side)));
    }
    const BoxGrid grid(boxes);
    Contact closest = Contact::None;
    for (int side = 0; side < count; ++side) {
        for (const int other : grid.near(boxes[side], &Box::meets)) {
            const bool follows = other == side + 1 || (side == 0 && other == count - 1);
            if (other > side && !follows) {
                closest = std::max(closest, contactOf(from(side), to(side), from(other), to(other)));
            }
            if (closest == Contact::Cross) {
                return closest;
            }
        }
    }
    return closest;
}

/// Whether an outline that nowhere crosses itself goes round each point of the plane once or not at all, and always the
/// same way. Where it touches itself, at a corner, along a cut there and back or with a corner on a side, it may still
/// pass over to the other side there, and turn the other way round the next lobe; or it may go round a lobe twice.
/// Between two corners along x, its sides do not cross, so their order up that strip tells how often it goes round each
/// piece of the strip. The strips are swept in order along x with the sides that span them, so that an outline of many
/// corners, which spans each strip with a few sides, is checked in about the time that it takes to sort them.
bool goesOnceRound(const std::vector<Point>& corners) {
    struct Side {
        Point left;
        Point right;
        int turn;  ///< +1 for a side towards greater x, which an outline that goes round counter-clockwise has below.
    };
    struct Passage {
        double y;
        int turn;
    };
    // Thinner than rounding can make a piece between two sides that meet, or lie along one another.
    constexpr double leastHeight = 1e-9;
    const int count = static_cast<int>(corners.size());
    std::vector<Side> sides;
    for (int index = 0; index < count; ++index) {
        const Point from = corners[index];
        const Point to = corners[(index + 1) % count];
        // Taken from its left end either way, a side gone along twice meets itself exactly. One along y spans no strip.
        if (from.x < to.x) {
            sides.push_back({from, to, 1});
        } else if (to.x < from.x) {
            sides.push_back({to, from, -1});
        }
    }
    std::ranges::sort(sides, {}, [](const Side& side) { return side.left.x; });
    std::vector<double> stripBounds;
    std::ranges::transform(corners, std::back_inserter(stripBounds), &Point::x);
    std::ranges::sort(stripBounds);
    stripBounds.erase(std::ranges::unique(stripBounds).begin(), stripBounds.end());
    int way = 0;
    std::size_t nextSide = 0;
    std::vector<const Side*> spanning;
    std::vector<Passage> passages;
    for (std::size_t strip = 1; strip < stripBounds.size(); ++strip) {
        const double middle = (stripBounds[strip - 1] + stripBounds[strip]) / 2;
        for (; nextSide < sides.size() && sides[nextSide].left.x < middle; ++nextSide) {
            spanning.push_back(&sides[nextSide]);
        }
        std::erase_if(spanning, [middle](const Side* side) { return side->right.x < middle; });
        passages.clear();
        for (const Side* side : spanning) {
            const Point left = side->left;
            const Point right = side->right;
            passages.push_back({left.y + (middle - left.x) * (right.y - left.y) / (right.x - left.x), side->turn});
        }
        std::ranges::sort(passages, {}, &Passage::y);
        int winding = 0;
        for (std::size_t below = 0; below + 1 < passages.size(); ++below) {
            winding += passages[below].turn;
            if (winding == 0 || passages[below + 1].y - passages[below].y <= leastHeight) {
                continue;
            }
            if (std::abs(winding) > 1 || (way != 0 && winding != way)) {
                return false;
            }
            way = winding;
        }
    }
    return true;
}

/// Whether the outline goes round any part of its inside other than once, the same way as round the rest: where two
/// of its sides cross, it does.
bool crossesItself(const WalkFile::Outline& outline) {
    const std::vector<Point> corners = cornersOf(outline);
    switch (selfContactOf(corners)) {
        case Contact::None:
            return false;
        case Contact::Touch:
            return !goesOnceRound(corners);
        case Contact::Cross:
            return true;
    }
    return true;
}

}  // namespace

std::optional<int> WalkFile::findSelfCrossingObstacle() const {
    for (int index = 0; index < std::ssize(obstacles); ++index) {
        if (crossesItself(obstacles[index])) {
            return index;
        }
    }
    return std::nullopt;
}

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
