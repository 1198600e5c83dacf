/*
 * Decides whether and where two segments meet. The yes-or-no tests reduce cross products to signs,
 * and the sign function passed as a template argument sets the tolerance. `S_WallRebound` builds
 * on `S_GetIntersectionInfo`, and that on `S_GetIntersection`, which finds the hit in the x-z
 * plane. Result parameters are reset at the start, so they never keep a caller's old value.
 */
#include "world/geometry/p_utils.h"

#include <algorithm>

namespace hollin {
namespace {

// The comparisons are strict: boxes that share an edge do not lie apart, and a box shrunk to a
// point still works, which `liesWithinRanges` relies on.
bool boxesLieApart(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return std::max(a.x, b.x) < std::min(c.x, d.x) || std::min(a.x, b.x) > std::max(c.x, d.x) ||
           std::max(a.y, b.y) < std::min(c.y, d.y) || std::min(a.y, b.y) > std::max(c.y, d.y);
}

/// On which side of the other segment each end lies.
struct Sides {
    int c, d, a, b;

    bool crossProperly() const { return c * d < 0 && a * b < 0; }
};

// The sign is taken of a cross product, which is distance times segment length. Under
// `dblcmpInServer` an end 0.02 off a segment of length 4 gives 0.08 and counts as on its line; at
// length 10 it gives 0.2 and does not.
template <int (*sign)(float)>
Sides sidesOf(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return {sign(PUtils::cross(a, b, c)), sign(PUtils::cross(a, b, d)), sign(PUtils::cross(c, d, a)),
            sign(PUtils::cross(c, d, b))};
}

template <int (*sign)(float)>
bool crossOrTouch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // This step has no tolerance. With a→b from (0, 0) to (4, 0) and c→d from (2, 0.01) to (2, 3),
    // the boxes lie apart and the answer is false, although the sign for `c` would be 0.
    if (boxesLieApart(a, b, c, d)) {
        return false;
    }
    const Sides sides = sidesOf<sign>(a, b, c, d);
    return sides.crossProperly() || (sides.c == 0 && PUtils::point_on_line(c, a, b) <= 0) ||
           (sides.d == 0 && PUtils::point_on_line(d, a, b) <= 0) ||
           (sides.a == 0 && PUtils::point_on_line(a, c, d) <= 0) ||
           (sides.b == 0 && PUtils::point_on_line(b, c, d) <= 0);
}

bool liesWithinRanges(Vector2 point, Vector2 a, Vector2 b) {
    return !boxesLieApart(point, point, a, b);
}

}  // namespace

float PUtils::cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return cross({ax, ay}, {bx, by}, {cx, cy});
}

bool PUtils::hasFocusInServer(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return crossOrTouch<dblcmpInServer>(a, b, c, d);
}

bool PUtils::hasFocusInServer2(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return !boxesLieApart(a, b, c, d) && sidesOf<dblcmp>(a, b, c, d).crossProperly();
}

bool PUtils::hasFocus(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    return crossOrTouch<dblcmp>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
}

bool PUtils::segcross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& point) {
    point = {};
    if (!sidesOf<dblcmp>(a, b, c, d).crossProperly()) {
        return false;
    }
    const float s1 = cross(a, b, c);
    const float s2 = cross(a, b, d);
    // A proper crossing gives `s1` and `s2` opposite signs, so the divisor is not 0. For (0,
    // 0)→(4, 0) and (1, -1)→(1, 3) they are -4 and 12, and the point is (1, 0).
    point = (c * s2 - d * s1) / (s2 - s1);
    return true;
}

Vector2 PUtils::segcross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    Vector2 point;
    segcross(a, b, c, d, point);
    return point;
}

bool PUtils::segcross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, Vector2& point) {
    point = {};
    return !boxesLieApart({ax, ay}, {bx, by}, {cx, cy}, {dx, dy}) &&
           segcross({ax, ay}, {bx, by}, {cx, cy}, {dx, dy}, point);
}

Vector2 PUtils::segcross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    Vector2 point;
    segcross(ax, ay, bx, by, cx, cy, dx, dy, point);
    return point;
}

int PUtils::S_GetIntersection(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& hitPoint) {
    hitPoint = {};
    const Vector2 first = (b - a).xz();
    const Vector2 second = (d - c).xz();
    const float denominator = hollin::cross(first, second);
    if (denominator == 0) {
        return 0;
    }
    Vector2 hit = a.xz() + first * (hollin::cross((c - a).xz(), second) / denominator);
    // A wall along an axis has a range of no width there, which a rounded hit would miss.
    hit = {second.x == 0 ? c.x : hit.x, second.y == 0 ? c.z : hit.y};
    hitPoint = {hit.x, 0, hit.y};
    return liesWithinRanges(hit, a.xz(), b.xz()) && liesWithinRanges(hit, c.xz(), d.xz()) ? 1 : -1;
}

int PUtils::S_GetIntersectionInfo(Vector3 a01, Vector3 a02, Vector3 b01, Vector3 b02, Vector3& hitPoint,
                                  Vector3& normal, Vector3& project) {
    normal = {};
    project = {};
    const int result = S_GetIntersection(a01, a02, b01, b02, hitPoint);
    if (result == 1) {
        const Vector3 wall = b02 - b01;
        const Vector3 toHit = hitPoint - a01;
        if (squaredLength(wall) > 0) {
            project = wall * hollin::dot(toHit, wall) / squaredLength(wall);
        }
        // From (0, 0, 0) to a hit at (4, 0, 3) on a wall along x, `project` is (4, 0, 0) and
        // `normal` (0, 0, -3). The hit has height 0, so a start at another height adds that
        // difference to these vectors.
        normal = project - toHit;
    }
    return result;
}

int PUtils::S_WallRebound(Vector3 start, Vector3 end, Vector3 wall01, Vector3 wall02, float safetyDistance,
                          float reboundLength, Vector3& targetPoint) {
    targetPoint = end;
    Vector3 hitPoint;
    Vector3 normal;
    Vector3 project;
    const int result = S_GetIntersectionInfo(start, end, wall01, wall02, hitPoint, normal, project);
    const float shortfall = safetyDistance - length(normal);
    // Without a hit `normal` is zero and the shortfall is the whole distance, hence the test of
    // `result`. A start 3 from the wall with a safety distance of 5 is pushed back by 2.
    if (result == 1 && shortfall > 0) {
        targetPoint = start + normalized(project) * reboundLength + normalized(normal) * shortfall;
    }
    return result;
}

}  // namespace hollin
