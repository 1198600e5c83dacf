/*
 * Derives what a segment needs beyond its two ends: a unit normal, the side a point lies on, the
 * crossing with another line and a shortened copy. `getSide` reaches the normal through
 * `signedDistance`, which fills the cache on first use.
 */
#include "world/geometry/g_line_2d.h"

#include "base/format.h"

namespace hollin {

// Turns the direction a quarter clockwise, so (0, 1) gives (1, 0).
void GLine2D::computeNormal() const {
    const Vector2 direction = getDirection();
    normal = {direction.y, -direction.x};
}

PointSide GLine2D::getSide(Vector2 p, float epsilon) const {
    const float offset = signedDistance(p);
    if (offset > epsilon) {
        return PointSide::Right;
    }
    return offset < -epsilon ? PointSide::Left : PointSide::OnLine;
}

LineIntersect GLine2D::intersect(const GLine2D& other, Vector2& point) const {
    const Vector2 along = pointB - pointA;
    const Vector2 alongOther = other.pointB - other.pointA;
    const float denominator = cross(along, alongOther);
    const float ownNumerator = cross(alongOther, pointA - other.pointA);
    const float otherNumerator = cross(other.pointA - pointA, along);
    if (denominator == 0) {
        return ownNumerator == 0 && otherNumerator == 0 ? LineIntersect::CoLinear : LineIntersect::Parallel;
    }

    // Fractions of the way along each segment. (0, 0)→(4, 0) against (2, -1)→(2, 1) has a
    // denominator of 8 and numerators of 4, so both are 0.5 and the point is (2, 0).
    const float t = ownNumerator / denominator;
    const float u = otherNumerator / denominator;
    point = pointA + along * t;
    const bool withinThis = t >= 0 && t <= 1;
    const bool withinOther = u >= 0 && u <= 1;
    if (withinThis) {
        return withinOther ? LineIntersect::SegmentsIntersect : LineIntersect::BBisectsA;
    }
    return withinOther ? LineIntersect::ABisectsB : LineIntersect::LinesIntersect;
}

GLine2D GLine2D::shrink(float size) const {
    const Vector2 middle = (pointA + pointB) / 2;
    // At length 10 and size 0.5, each end stays 4.5 from the middle.
    const float reach = length() / 2 - size;
    return {middle + normalized(pointA - middle) * reach, middle + normalized(pointB - middle) * reach};
}

std::string GLine2D::ToString() const {
    return concat("Line:", pointA.x, "/", pointA.y, " -> ", pointB.x, "/", pointB.y);
}

}  // namespace hollin
