#pragma once

#include <string>

#include "base/vectors.h"

namespace hollin {

enum class PointSide { OnLine, Left, Right };

/// How a line A meets a line B. "A bisects B" when the crossing lies within the segment B but not within A.
enum class LineIntersect { CoLinear, LinesIntersect, SegmentsIntersect, ABisectsB, BBisectsA, Parallel };

/// A segment that also serves as an oriented line. Right and left are taken with y pointing up.
class GLine2D {
public:
    GLine2D() = default;
    GLine2D(Vector2 a, Vector2 b) : pointA(a), pointB(b) {}

    Vector2 getPointA() const { return pointA; }
    Vector2 getPointB() const { return pointB; }

    void setPointA(Vector2 p) { setPoints(p, pointB); }
    void setPointB(Vector2 p) { setPoints(pointA, p); }
    void setPoints(Vector2 a, Vector2 b) { *this = GLine2D(a, b); }
    void setPoints(float ax, float ay, float bx, float by) { setPoints({ax, ay}, {bx, by}); }

    float length() const { return distance(pointB, pointA); }

    /// Both are zero for a line no longer than 1e-5. The normal points to the right.
    Vector2 getDirection() const { return normalized(pointB - pointA); }
    Vector2 getNormal() const;
    void computeNormal() const;

    /// Positive on the right.
    float signedDistance(Vector2 p) const { return dot(p - pointA, getNormal()); }
    PointSide getSide(Vector2 p, float epsilon) const;

    /// Writes the crossing of the two lines, unless they are parallel or the same.
    LineIntersect intersect(const GLine2D& other, Vector2& point) const;

    /// The segment shortened by `size` at both ends.
    GLine2D shrink(float size) const;

    std::string ToString() const;

private:
    Vector2 pointA;
    Vector2 pointB;
    mutable Vector2 normal;  ///< Zero until it is first needed.
};

inline Vector2 GLine2D::getNormal() const {
    if (normal == Vector2()) {
        computeNormal();
    }
    return normal;
}

}  // namespace hollin
