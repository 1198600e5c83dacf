/*
 * Plain value types for rectangles, boxes and rays, small enough to pass by value. Rect stores a
 * corner and a size, Bounds a center and half a size, and both derive their other corners on each
 * call. Combining operations work on lowest and highest corners and go back through `between`,
 * which expects min not to exceed max.
 */
#pragma once

#include "base/vectors.h"

namespace hollin {

/// An axis-parallel rectangle from its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return min() + size() / 2; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    // Strict comparisons: rectangles that merely share an edge do not overlap.
    constexpr bool overlaps(Rect o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }

    /// Of size zero when the two do not overlap.
    constexpr Rect intersection(Rect other) const {
        // The upper corner is never let below `low`, so no size turns negative: for x ranges 0..2
        // and 5..7, low is 5, the smaller upper end 2 is raised to 5, and the width is 0.
        const Vector2 low = componentMax(min(), other.min());
        return between(low, componentMax(low, componentMin(max(), other.max())));
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-parallel box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static constexpr Bounds between(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2; }

    // Clamps the point into the box and sees whether it stayed put, so all faces belong to the
    // box, unlike the upper edges of a Rect.
    constexpr bool contains(Vector3 p) const { return componentMax(min(), componentMin(max(), p)) == p; }

    // The old box always stays covered: x from 1 to 3 including 5 gives center 3 and extent 2.
    // Start from a box around a first point, since a default one already covers its own center.
    constexpr Bounds including(Vector3 p) const { return between(componentMin(min(), p), componentMax(max(), p)); }
    constexpr Bounds including(Bounds other) const { return including(other.min()).including(other.max()); }

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of length 1.

    // `distance` is a true length only while `direction` has length 1, which nothing here
    // enforces.
    constexpr Vector3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace hollin
