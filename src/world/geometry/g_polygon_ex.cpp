/*
 * Answers containment and crossing questions about a closed outline. `init` derives `bounds` from
 * `points`, and the point and rectangle tests reject by those bounds first, so `init` has to run
 * again after the points change. Segments are tested through `PUtils::hasFocus`, while
 * `checkValid` compares edges through `GLine2D::intersect`.
 */
#include "world/geometry/g_polygon_ex.h"

#include "world/geometry/p_utils.h"

namespace hollin {

GPolygonEx::GPolygonEx(Array<Vector2> outline) : points(std::move(outline)) {
    init();
}

void GPolygonEx::init() {
    Vector2 low = points.empty() ? Vector2() : points[0];
    Vector2 high = low;
    for (const Vector2 point : points) {
        low = componentMin(low, point);
        high = componentMax(high, point);
    }
    bounds = Rect::between(low, high);
}

void GPolygonEx::copyTo(GPolygonEx& other) const {
    other.points = points;
    other.init();
}

bool GPolygonEx::inPolygon(float x, float z) const {
    if (!bounds.contains({x, z})) {
        return false;
    }
    bool inside = false;
    Vector2 p = points[points.size() - 1];
    for (const Vector2 q : points) {
        // The lower end counts and the upper does not, so a corner where the outline runs on
        // upward toggles once, not twice. Level edges drop out too, which would divide by zero
        // below.
        const bool spansHeight = std::min(p.y, q.y) <= z && z < std::max(p.y, q.y);
        // For the square from (0, 0) to (4, 4) and the point (1, 2), the edge at x = 4 toggles and
        // the one at x = 0 does not: inside.
        if (spansHeight && p.x + (z - p.y) * (q.x - p.x) / (q.y - p.y) > x) {
            inside = !inside;
        }
        p = q;
    }
    return inside;
}

bool GPolygonEx::inPolygon(const GLine2D& line) const {
    const GLine2D inner = line.shrink(0.5f);
    return inPolygon(inner.getPointA()) && inPolygon(inner.getPointB());
}

bool GPolygonEx::intersects(float ax, float ay, float bx, float by) const {
    for (int i = 0; i < points.size(); ++i) {
        const Vector2 c = edge(i).getPointA();
        const Vector2 d = edge(i).getPointB();
        if (PUtils::hasFocus(ax, ay, bx, by, c.x, c.y, d.x, d.y)) {
            return true;
        }
    }
    return false;
}

bool GPolygonEx::intersects(Rect rectangle) const {
    const auto [left, bottom] = rectangle.min();
    const auto [right, top] = rectangle.max();
    return intersectsBounds(rectangle) &&
           (intersects(left, bottom, right, bottom) || intersects(left, bottom, left, top) ||
            intersects(left, top, right, top) || intersects(right, bottom, right, top));
}

bool GPolygonEx::checkValid(float maxEdge) const {
    const float limit = maxEdge * maxEdge;
    const int count = points.size();
    for (int i = 0; i < count; ++i) {
        const GLine2D line = edge(i);
        if (limit > 0 && squaredLength(line.getPointB() - line.getPointA()) > limit) {
            return false;
        }
        // The closing edge shares a corner with the first.
        const int end = i == 0 ? count - 1 : count;
        // Starts at i + 2 because the next edge shares a corner, which would count as a crossing.
        // Four points leave the pairs 0 with 2 and 1 with 3; a triangle leaves none.
        for (int j = i + 2; j < end; ++j) {
            Vector2 crossing;
            if (line.intersect(edge(j), crossing) == LineIntersect::SegmentsIntersect) {
                return false;
            }
        }
    }
    return true;
}

std::string GPolygonEx::toString() const {
    std::string text;
    for (const Vector2 point : points) {
        text += toText(point) + "\n";
    }
    return text;
}

}  // namespace hollin
