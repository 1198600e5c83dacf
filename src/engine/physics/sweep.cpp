/*
 * Finds where a ray or a moving sphere first meets a sphere, a box or a triangle. Plain rays, and
 * sweeps against spheres, are solved directly. A moving sphere meets boxes and triangles by
 * repeated steps, each measured from the closest point of the shape. The ray's direction is
 * expected to have unit length, so that its parameter is a distance.
 */
#include "engine/physics/sweep.h"

#include <algorithm>
#include <limits>

namespace hollin {
namespace {

constexpr float contactGap = 1e-4f;
constexpr int mostAdvances = 32;

/// Lets a ray through the edge that two triangles share hit at least one of them.
constexpr float edgeTolerance = 1e-5f;

/// The shape lies wholly behind the plane through its closest point, so the sphere can safely advance to that plane.
/// For a convex shape that closes in within a few steps.
std::optional<Contact> advanceToConvex(const Sweep& sweep, const auto& closestPointTo) {
    float travelled = 0;
    for (int advance = 0; advance < mostAdvances; ++advance) {
        const Vector3 center = sweep.ray.pointAt(travelled);
        const Vector3 point = closestPointTo(center);
        // The gap is negative when the sphere overlaps the shape, so an overlap at the start is a
        // contact at distance 0.
        const float gap = distance(center, point) - sweep.radius;
        const Vector3 normal = normalized(center - point);
        if (gap <= contactGap) {
            // When the centre lies on or in the shape there is no direction away from it, and the
            // normal faces against the motion instead.
            return Contact{travelled, point, normal == Vector3() ? -sweep.ray.direction : normal};
        }
        const float approach = -dot(normal, sweep.ray.direction);
        // A sphere that moves along the plane or away from it cannot reach a shape that lies
        // behind it. The negation also stops on a value that is not a number.
        if (!(approach > 0)) {
            break;
        }
        // A gap of 2, approached at half the speed along the ray, takes 4 of travel.
        travelled += gap / approach;
    }
    return std::nullopt;
}

Vector3 closestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    return a == b ? a : lerp(a, b, dot(point - a, b - a) / squaredLength(b - a));
}

/// Whether `point` lies straight above or below the triangle. `normal` is the cross product of two of its sides.
bool projectsInto(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Vector3 point) {
    const auto isInside = [&](Vector3 from, Vector3 to) {
        // Both sides grow with the square of the normal's length, so the tolerance is a fraction
        // of the triangle's area at whatever size. A triangle without area fails the strict
        // comparison, which sends `closestOnTriangle` to the sides and spares it a division by
        // zero.
        return dot(cross(to - from, point - from), normal) > -edgeTolerance * squaredLength(normal);
    };
    return isInside(a, b) && isInside(b, c) && isInside(c, a);
}

Vector3 closestOnTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Vector3 point) {
    if (projectsInto(a, b, c, normal, point)) {
        return point - normal * (dot(point - a, normal) / squaredLength(normal));
    }
    return std::ranges::min(
        {closestOnSegment(a, b, point), closestOnSegment(b, c, point), closestOnSegment(c, a, point)}, {},
        [&](Vector3 candidate) { return squaredLength(candidate - point); });
}

std::optional<Contact> enterBox(const Ray& ray, const Bounds& box) {
    // The ray is inside the box from its latest entry on an axis to its earliest exit. From -3
    // towards a box that spans -1 to 1, it enters at 2 and leaves at 4. A ray that starts inside
    // keeps a negative entry and so gives no hit.
    Contact entry{.distance = -1};
    float exit = std::numeric_limits<float>::infinity();
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const float offset = box.center.*axis - ray.origin.*axis;
        const float speed = ray.direction.*axis;
        if (speed == 0) {
            // A ray parallel to these two faces never crosses them, so it must already run between
            // them.
            if (!(std::abs(offset) <= box.extents.*axis)) {
                return std::nullopt;
            }
            continue;
        }
        const float half = std::copysign(box.extents.*axis, speed);
        if (const float distance = (offset - half) / speed; distance > entry.distance) {
            // Replacing the whole entry also clears the normal that an earlier axis had set.
            entry = {.distance = distance};
            entry.normal.*axis = speed > 0 ? -1 : 1;
        }
        exit = std::min((offset + half) / speed, exit);
    }
    entry.point = ray.pointAt(entry.distance);
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

std::optional<Contact> Sweep::againstSphere(Vector3 center, float sphereRadius) const {
    const float reach = sphereRadius + std::max(radius, 0.0f);
    const float along = dot(center - ray.origin, ray.direction);
    // By Pythagoras, with a reach of 5 and a line that passes 3 from the centre, this is 16. The
    // half chord is then 4, and a nearest point at 10 along the ray puts the contact at 6.
    const float squaredHalfChord = reach * reach - squaredLength(ray.pointAt(along) - center);
    float travelled = along - std::sqrt(std::max(squaredHalfChord, 0.0f));
    // A sphere that overlaps at the start hits at once, whereas a plain ray from inside gets a
    // negative distance and misses.
    if (radius > 0 && distance(ray.origin, center) <= reach) {
        travelled = 0;
    } else if (!(squaredHalfChord >= 0 && travelled >= 0)) {
        return std::nullopt;
    }
    const Vector3 normal = normalized(ray.pointAt(travelled) - center);
    return Contact{travelled, center + normal * sphereRadius, normal};
}

std::optional<Contact> Sweep::againstBox(const Bounds& box) const {
    if (radius > 0) {
        return advanceToConvex(*this,
                               [&](Vector3 point) { return componentMax(box.min(), componentMin(box.max(), point)); });
    }
    return enterBox(ray, box);
}

std::optional<Contact> Sweep::againstTriangle(Vector3 a, Vector3 b, Vector3 c) const {
    const Vector3 normal = cross(b - a, c - a);
    if (radius > 0) {
        return advanceToConvex(*this, [&](Vector3 point) { return closestOnTriangle(a, b, c, normal, point); });
    }
    const float approach = -dot(normal, ray.direction);
    // A ray that meets the back, or runs along the plane, is turned away here; the sphere above is
    // stopped from either side.
    if (!(approach > 0)) {
        return std::nullopt;
    }
    // The length of `normal` cancels out in this quotient, so it is divided out only for the
    // result.
    const float travelled = dot(ray.origin - a, normal) / approach;
    const Vector3 point = ray.pointAt(travelled);
    if (travelled < 0 || !projectsInto(a, b, c, normal, point)) {
        return std::nullopt;
    }
    return Contact{travelled, point, normal / length(normal)};
}

}  // namespace hollin
