#pragma once

#include <string>

#include "base/sequences.h"
#include "base/shapes.h"
#include "world/geometry/g_line_2d.h"

namespace hollin {

/// The outline of an obstacle or of a half-transparent area. The edge from the last point to the first is implied.
class GPolygonEx {
public:
    /// Shares the array.
    explicit GPolygonEx(Array<Vector2> outline);

    /// Takes the bounds from the points.
    void init();
    void copyTo(GPolygonEx& other) const;

    Rect getRectangle() const { return bounds; }

    /// The edge that starts at the point `index`.
    GLine2D edge(int index) const { return {points[index], points[(index + 1) % points.size()]}; }

    /// By the even-odd rule. The right and the top edge of the bounds lie outside.
    bool inPolygon(float x, float z) const;
    bool inPolygon(Vector2 point) const { return inPolygon(point.x, point.y); }

    /// Whether both ends are inside, once the line is shortened by 0.5 at each.
    bool inPolygon(const GLine2D& line) const;

    bool intersectsBounds(Rect rectangle) const { return bounds.overlaps(rectangle); }

    /// Whether the outline meets the segment, or a side of the rectangle. Lying wholly inside is not meeting.
    bool intersects(float ax, float ay, float bx, float by) const;
    bool intersects(Rect rectangle) const;

    /// False when the outline crosses itself, or when an edge is longer than a `maxEdge` other than 0.
    bool checkValid(float maxEdge) const;

    std::string toString() const;

    Array<Vector2> points;
    Rect bounds;
};

}  // namespace hollin
