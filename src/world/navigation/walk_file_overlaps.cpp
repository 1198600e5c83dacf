// Whether the walkable triangles leave the obstacles out. Where a triangle covers part of an obstacle, a route may run
// into the obstacle, and a mover that follows it stops at the obstacle's edge for good.

#include <algorithm>
#include <cmath>
#include <span>

#include "base/shapes.h"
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

Rect boundsOf(std::span<const Vector2> points) {
    Vector2 low = points.empty() ? Vector2() : points.front();
    Vector2 high = low;
    for (const Vector2 point : points) {
        low = componentMin(low, point);
        high = componentMax(high, point);
    }
    return Rect::between(low, high);
}

}  // namespace

std::optional<WalkFile::Overlap> WalkFile::findTriangleInObstacle() const {
    std::vector<Rect> obstacleBounds;
    std::ranges::transform(obstacles, std::back_inserter(obstacleBounds), boundsOf);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const Rect bounds = boundsOf(triangles[t]);
        for (std::size_t o = 0; o < obstacles.size(); ++o) {
            if (bounds.overlaps(obstacleBounds[o]) && reachesInto(triangles[t], obstacles[o])) {
                return Overlap{static_cast<int>(t), static_cast<int>(o)};
            }
        }
    }
    return std::nullopt;
}

}  // namespace hollin
