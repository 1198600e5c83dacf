// The queries that move a point off, along or beside the obstacles. They scan every edge in the file's order: ties go
// to the first, and the exact crossing test has no bounding box that a grid could rely on.

#include <limits>
#include <optional>

#include "engine/host/clock.h"
#include "world/geometry/p_utils.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

// `GetCloserEdgeTargetPoint` returns this when no crossing has a side that can be stood on, so a
// caller must compare against it before using the result.
constexpr Vector2 noTargetPoint{-100, -100};

/// Keeps the first of the values with the smallest squared offset.
template <class T>
struct Nearest {
    // The strict comparison lets the earlier of two equally near candidates stay. While no value
    // is held the distance is not looked at, so its initial 0 shuts nothing out.
    bool wouldTake(Vector2 offset) const { return !value || squaredLength(offset) < squaredDistance; }

    void offer(Vector2 offset, T candidate) {
        if (wouldTake(offset)) {
            squaredDistance = squaredLength(offset);
            value = candidate;
        }
    }

    std::optional<T> value;
    float squaredDistance = 0;
};

/// An obstacle edge from `tail` to `head`, and the point where a segment crosses it.
struct Crossing {
    Vector2 point;
    Vector2 tail;
    Vector2 head;

    Vector2 wall() const { return head - tail; }
};

/// Whether a crossing near the origin counts, which `segcross` cannot tell from none.
enum class NearOrigin { Lost, Kept };

void forEachCrossing(const GMapData& map, Vector2 start, Vector2 end, NearOrigin nearOrigin, auto visit) {
    for (const GPolygonEx& obstacle : map.obstaclePolygons) {
        const std::span<const Vector2> points = obstacle.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The last point pairs with the first, which closes the outline: with four points,
            // edge 3 runs from point 3 to point 0.
            const Vector2 next = points[i + 1 < points.size() ? i + 1 : 0];
            const Vector2 point = PUtils::segcross(start, end, points[i], next);
            // `segcross` reports no crossing as (0, 0). `Lost` drops whatever lies within 1e-5 of
            // the origin as well: (0.000001, 0) has the squared length 1e-12 and is skipped.
            if (nearOrigin == NearOrigin::Kept ? point != Vector2() : squaredLength(point) >= 1e-10f) {
                visit(Crossing{point, points[i], next});
            }
        }
    }
}

/// The crossing nearest to `start`, with its edge turned to run along `heading`.
std::optional<Crossing> firstCrossing(const GMapData& map, Vector2 start, Vector2 end, Vector2 heading,
                                      NearOrigin nearOrigin) {
    Nearest<Crossing> nearest;
    forEachCrossing(map, start, end, nearOrigin,
                    [&](Crossing crossing) { nearest.offer(crossing.point - start, crossing); });
    // Callers slide along `wall()`, so it must not point against the travel. With heading (1, 0),
    // an edge from (2, 3) to (0, 0) gives -2 and is turned to run (2, 3).
    if (nearest.value && !(dot(heading, nearest.value->wall()) > 0)) {
        std::swap(nearest.value->tail, nearest.value->head);
    }
    return nearest.value;
}

// Moves a corner away from both neighbours by `dist` along each edge. With neighbours (0, 4) and
// (4, 0), the corner (0, 0) at `dist` 0.5 goes to (-0.5, -0.5).
Vector2 inflatedCorner(std::span<const Vector2> points, std::size_t index, float dist) {
    const Vector2 corner = points[index];
    // The size is added before 1 is taken off because the index is unsigned and would wrap at
    // corner 0.
    const Vector2 previous = points[(index + points.size() - 1) % points.size()];
    const Vector2 next = points[(index + 1) % points.size()];
    return corner - (normalized(previous - corner) + normalized(next - corner)) * dist;
}

/// On the whole line through `a` and `b`.
Vector2 footOfPerpendicular(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    // The factor is not clamped, so the foot may lie beyond `a` or `b`; equal ends return `a`
    // instead of dividing by zero. For (3, 4) and the line (0, 0) to (10, 0) the factor is 30 /
    // 100, and the foot is (3, 0).
    return squaredLength(along) == 0 ? a : a + along * (dot(point - a, along) / squaredLength(along));
}

}  // namespace

Vector2 GMapData::GetCloserEdgeTargetPoint(Vector2 start, Vector2 end, bool nearbyEndPos) const {
    constexpr float clearance = 0.5f;
    const Vector2 anchor = nearbyEndPos ? end : start;
    Nearest<Vector2> nearest;
    forEachCrossing(*this, start, end, NearOrigin::Lost, [&](Crossing crossing) {
        const Vector2 along = normalized(crossing.wall());
        // The wall's direction turned by a right angle: a wall along (0, 1) gives (0.5, 0).
        const Vector2 aside = {along.y * clearance, -along.x * clearance};
        for (const Vector2 candidate : {crossing.point + aside, crossing.point - aside}) {
            if (canPass2(canPassPoint, candidate)) {
                nearest.offer(candidate - anchor, candidate);
                // Leaves only the visitor, so each crossing offers at most one point, from the
                // first side that passes.
                return;
            }
        }
    });
    // Steps back against the travel by the clearance: heading along +x, a best candidate of (4.5,
    // 2) becomes (4, 2).
    return nearest.value ? *nearest.value - normalized(end - start) * clearance : noTargetPoint;
}

// `end` gives only the direction; the step is `raduis` long even if `end` is nearer. A wall in the
// way turns the whole step along itself: from (0, 0) with `raduis` 1 and wall direction (0.6,
// 0.8), the result is (0.6, 0.8).
Vector2 GMapData::FindWallPos(Vector2 start, Vector2 end, float raduis) const {
    const Vector2 heading = normalized(end - start);
    const Vector2 probe = start + heading * raduis;
    const std::optional<Crossing> hit = firstCrossing(*this, start, probe, heading, NearOrigin::Lost);
    return hit ? start + normalized(hit->wall()) * raduis : probe;
}

Vector2 GMapData::GetCloserEdgePoint(Vector2 point) const {
    Nearest<Vector2> nearest;
    // The infinite distance lets the first valid corner replace the placeholder, which keeps the
    // final dereference defined. With neither a valid foot nor a valid corner the result is (0,
    // 0).
    Nearest<Vector2> nearestCorner{Vector2(), std::numeric_limits<float>::infinity()};
    for (const GPolygonEx& obstacle : obstaclePolygons) {
        const std::span<const Vector2> points = obstacle.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::size_t next = (i + 1) % points.size();
            const Vector2 corner = inflatedCorner(points, i, radiusOffset);
            const Vector2 foot = footOfPerpendicular(point, corner, inflatedCorner(points, next, radiusOffset));
            // A foot counts only if the way to it leads through the original edge, that is, from
            // the edge's other side.
            if (SegmentsCross(point, foot, points[i], points[next]) && PointIsValid(foot)) {
                nearest.offer(foot - point, foot);
            }
            // The cheap distance test goes first, so that `PointIsValid` runs only for corners
            // that could win.
            if (nearestCorner.wouldTake(corner - point) && PointIsValid(corner)) {
                nearestCorner.offer(corner - point, corner);
            }
        }
    }
    nearest.offer(*nearestCorner.value - point, *nearestCorner.value);
    return *nearest.value;
}

std::vector<Vector2> GMapData::InflatePolygon(std::span<const Vector2> points, float dist) {
    std::vector<Vector2> inflated;
    for (std::size_t i = 0; i < points.size(); ++i) {
        inflated.push_back(inflatedCorner(points, i, dist));
    }
    return inflated;
}

bool GMapData::SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float denominator = cross(b - a, d - c);
    if (denominator == 0) {
        return false;
    }
    // `s` is the position along `c`-`d` and `r` along `a`-`b`. Segments that are parallel or
    // merely touch at an end do not cross. For (0, 0)-(4, 0) and (1, -1)-(1, 3) both are 4 / 16 =
    // 0.25.
    const float s = cross(b - a, a - c) / denominator;
    const float r = cross(d - c, a - c) / denominator;
    return r > 0 && r < 1 && s > 0 && s < 1;
}

// The outputs are written only on a hit. `wallDir` is the edge's full vector, not a unit one, and
// runs along the travel.
bool GMapData::S_ForeachCollosion(Vector2 start, Vector2 end, Vector2& hitDir, Vector2& wallDir, Vector2& originalA,
                                  Vector2& originalB) const {
    const std::optional<Crossing> hit = firstCrossing(*this, start, end, normalized(end - start), NearOrigin::Kept);
    if (hit) {
        hitDir = hit->point - start;
        wallDir = hit->wall();
        originalA = hit->head - wallDir;
        originalB = hit->head;
    }
    return hit.has_value();
}

bool GMapData::S_CornerJump(Vector2 start, Vector2 hitDir, Vector2 originalA, Vector2 originalB,
                            Vector2& isCornerFixPosi) const {
    constexpr float reach = 0.75f;
    constexpr float overshoot = 0.2f;
    const Vector2 hit = start + hitDir;
    for (const Vector2 corner : {originalA, originalB}) {
        if (distance(corner, hit) < reach) {
            // The target lies past the corner, on the line from the hit through it: hit (4, 0) and
            // corner (4.5, 0) give (4.7, 0). It is written before the tests, so it means something
            // only when the method returns true.
            isCornerFixPosi = corner + normalized(corner - hit) * overshoot;
            if (PointIsValid(isCornerFixPosi) && canPass(start, isCornerFixPosi)) {
                return true;
            }
        }
    }
    return false;
}

Vector2 GMapData::GetCloserEdgePoint2(Vector2 start, Vector2 end, bool& isCorner) const {
    struct Collision {
        Vector2 hitDir, wallDir, a, b;
    };
    const auto collides = [&](Vector2 target, Collision& with) {
        return S_ForeachCollosion(start, target, with.hitDir, with.wallDir, with.a, with.b);
    };

    isCorner = false;
    // The distance within which a wall counts as reached: a frame of 0.02 s gives 0.14, and one of
    // 0.1 s is cut from 0.7 to 0.5.
    const float step = clamp(Time::deltaTime() * 7, 0.1f, 0.5f);
    Collision first;
    if (!collides(end, first)) {
        return end;
    }
    if (step <= length(first.hitDir)) {
        return start + first.hitDir;
    }

    const Vector2 alongFirst = start + normalized(first.wallDir);
    Collision second;
    if (!collides(alongFirst, second)) {
        return alongFirst;
    }
    const Vector2 alongSecond = start + normalized(second.wallDir);
    // Refuses a slide along the second wall that would lead back against the wanted direction,
    // such as a wall along (-0.6, 0.8) when `end` lies along +x.
    const bool keepsHeading = dot(second.hitDir, second.wallDir) * dot(end - start, second.wallDir) > 0;
    if (PointIsValid(alongSecond) && canPass(start, alongSecond) && keepsHeading) {
        return alongSecond;
    }
    if (step <= length(second.hitDir)) {
        return start + second.hitDir;
    }

    // From here on the mover is wedged between two walls. The flag stays true even if no jump
    // works and `start` is returned.
    isCorner = true;
    Vector2 past;
    const bool jumps = S_CornerJump(start, first.hitDir, first.a, first.b, past) ||
                       S_CornerJump(start, second.hitDir, second.a, second.b, past);
    return jumps ? past : start;
}

}  // namespace hollin
