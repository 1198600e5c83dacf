#pragma once

#include "base/vectors.h"

namespace hollin {

/// The predicates that walk data is tested with. Routes depend on their tolerances and on their order of operations.
///
/// Every segment test is between a→b and c→d. A crossing is proper when the ends of each segment lie strictly on
/// opposite sides of the other.
class PUtils {
public:
    /// How far outside its sides a cell still holds a point.
    static constexpr float Epsilon = 1e-6f;

    /// No two segments that `hasFocusInServer` accepts lie further apart than this.
    static constexpr float toleranceReach = 0.5f;

    /// The sign; only 0 counts as 0.
    static int dblcmp(float d) { return d == 0 ? 0 : d > 0 ? 1 : -1; }

    /// The sign; anything nearer to 0 than 0.1 counts as 0.
    static int dblcmpInServer(float d) { return std::abs(static_cast<double>(d)) < 0.1 ? 0 : d > 0 ? 1 : -1; }

    static float det(float x1, float y1, float x2, float y2) { return x1 * y2 - y1 * x2; }
    static float dotdet(float x1, float y1, float x2, float y2) { return x1 * x2 + y1 * y2; }

    /// Positive when `c` lies to the left of a→b.
    static float cross(Vector2 a, Vector2 b, Vector2 c) { return det(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y); }
    static float cross(float ax, float ay, float bx, float by, float cx, float cy);

    static float dot(Vector2 a, Vector2 b, Vector2 c) { return dotdet(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y); }

    /// For `a` on the line through the others: -1 between them, 0 on one of them, 1 beyond.
    static int betweenCmp(Vector2 a, Vector2 b, Vector2 c) { return dblcmp(dot(a, b, c)); }

    /// The same with the 0.1 tolerance.
    static int point_on_line(Vector2 p, Vector2 p1, Vector2 p2) { return dblcmpInServer(dot(p, p1, p2)); }

    /// Crossing, or touching within the 0.1 tolerance: the game server's test of a move against an obstacle's edge.
    static bool hasFocusInServer(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

    /// A proper crossing only.
    static bool hasFocusInServer2(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

    /// Crossing, or touching exactly.
    static bool hasFocus(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);

    /// The point of a proper crossing, or (0, 0) for none. The forms on floats first compare the bounding boxes.
    static Vector2 segcross(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    static bool segcross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& point);
    static Vector2 segcross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
    static bool segcross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                         Vector2& point);

    /// Crosses the two lines in the x-z plane: 1 within both segments, -1 outside one, 0 when there is no point.
    static int S_GetIntersection(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& hitPoint);

    /// Also splits the way from `a01` to the hit into `project` along the wall, and `normal` back from it.
    static int S_GetIntersectionInfo(Vector3 a01, Vector3 a02, Vector3 b01, Vector3 b02, Vector3& hitPoint,
                                     Vector3& normal, Vector3& project);

    /// A mover nearer to the wall than `safetyDistance` slides along it and is pushed back to that distance.
    static int S_WallRebound(Vector3 start, Vector3 end, Vector3 wall01, Vector3 wall02, float safetyDistance,
                             float reboundLength, Vector3& targetPoint);
};

}  // namespace hollin
