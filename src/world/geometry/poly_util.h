#pragma once

#include "world/geometry/p_utils.h"

namespace hollin {

/// The older set of the segment tests, in which touching never counts.
class PolyUtil : private PUtils {
public:
    using PUtils::betweenCmp;
    using PUtils::cross;
    using PUtils::dblcmp;
    using PUtils::det;
    using PUtils::dot;
    using PUtils::dotdet;

    static Vector2 segcross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) { return PUtils::segcross(a, b, c, d); }

    /// The point is taken by value: this form says only whether there is a crossing.
    static bool segcross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 point) {
        return PUtils::segcross(a, b, c, d, point);
    }

    static Vector2 segcross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
        return PUtils::segcross(ax, ay, bx, by, cx, cy, dx, dy);
    }

    static bool segcross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                         Vector2& point) {
        return PUtils::segcross(ax, ay, bx, by, cx, cy, dx, dy, point);
    }

    static bool hasFocus(Vector2 a, Vector2 b, Vector2 c, Vector2 d) { return hasFocusInServer2(a, b, c, d); }

    static bool hasFocus(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
        return hasFocus({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
    }
};

}  // namespace hollin
