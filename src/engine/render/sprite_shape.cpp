/*
 * Decides whether a point touches a sprite. The point must lie in a triangle of the mesh; then the
 * polygons, if there are any, decide by the even-odd rule.
 */
#include "engine/render/sprite_shape.h"

#include <algorithm>

#include "engine/render/triangle.h"

namespace hollin {
namespace {

bool liesOnEdge(Vector2 point, Vector2 from, Vector2 to) {
    const float edge = squaredLength(to - from);
    // An edge of no length uses the fraction 0, which avoids dividing by zero and compares with
    // its start.
    return nearlyEqual(point, lerp(from, to, edge > 0 ? dot(point - from, to - from) / edge : 0));
}

bool passesToTheRight(Vector2 point, Vector2 from, Vector2 to) {
    // A horizontal edge fails the first test, so the division is not reached with a zero divisor.
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

bool SpriteShape::contains(Vector2 point) const {
    if (std::ranges::none_of(
            mesh, [&](const Triangle& t) { return weightsInTriangle(point, t[0], t[1], t[2]).has_value(); })) {
        return false;
    }
    bool isInside = physicsShape.empty();
    for (const Polygon& polygon : physicsShape) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 next = polygon[(i + 1) % polygon.size()];
            if (liesOnEdge(point, polygon[i], next)) {
                return true;
            }
            // The count runs on over all polygons: a point in a hole crosses twice and ends up
            // outside.
            isInside ^= passesToTheRight(point, polygon[i], next);
        }
    }
    return isInside;
}

}  // namespace hollin
