#pragma once

#include "base/vectors.h"

namespace hollin {

/// A point of the outline checks, in double precision, so that rounding stays far below their tolerances on the largest
/// maps.
struct PlanePoint {
    double x;
    double y;

    bool operator==(const PlanePoint&) const = default;
};

inline PlanePoint planePointOf(Vector2 v) {
    return {v.x, v.y};
}

/// Twice the signed area of the triangle o, a, b: positive where b lies to the left of the line from o through a.
inline double turnOf(PlanePoint o, PlanePoint a, PlanePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace hollin
