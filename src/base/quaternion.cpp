/*
 * Does the rotation maths with glm: values go in through toGlm, and results come back through
 * fromGlm or as plain floats. Callers see degrees and glm works in radians, so each function that
 * takes or gives an angle converts it. Both interpolations end in normalized, so that their result
 * has length 1.
 */
#include "base/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace hollin {
namespace {

glm::quat toGlm(Quaternion q) {
    // The glm constructor takes w first, while Quaternion stores it last.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 toGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion fromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Rounding noise around zero must not read back as 359.99997.
float toDegrees(double radians) {
    // atan2 gives -180..180 degrees: -90 becomes 270, while -0.00005 becomes 0.
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Quaternion Quaternion::euler(Vector3 angles) {
    // The right-hand factor applies first, so z turns before x and x before y.
    return angleAxis(angles.y, Vector3::up()) * angleAxis(angles.x, Vector3::right()) *
           angleAxis(angles.z, Vector3::forward());
}

Quaternion Quaternion::angleAxis(float angle, Vector3 axis) {
    const Vector3 unit = normalized(axis);
    return unit == Vector3() ? Quaternion() : fromGlm(glm::angleAxis(angle * degreesToRadians, toGlm(unit)));
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 ahead = normalized(forward);
    if (ahead == Vector3()) {
        return {};
    }
    Vector3 side = normalized(cross(up, ahead));
    // The cross product vanishes when `up` is zero or parallel to `ahead`. World up then stands in
    // for it, and when `ahead` is vertical too, the x axis serves as the side.
    if (side == Vector3()) {
        const Vector3 level = normalized(cross(Vector3::up(), ahead));
        side = level == Vector3() ? Vector3::right() : level;
    }
    return fromGlm(glm::quat_cast(glm::mat3(toGlm(side), toGlm(cross(ahead, side)), toGlm(ahead))));
}

Vector3 Quaternion::eulerAngles() const {
    // glm indexes by column, then row, so m[2] is the turned z axis: its y part gives the pitch,
    // its level part the turn about y. Normalizing first lets a quaternion of another length give
    // the same angles.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = toDegrees(std::atan2(-m[2][1], level));
    if (level < 1e-5) {
        // Looking straight up or down, y and z turn about the same axis; y takes it all.
        return {pitch, toDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {pitch, toDegrees(std::atan2(m[2][0], m[2][2])), toDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return fromGlm(toGlm(a) * toGlm(b));
}

Vector3 operator*(Quaternion rotation, Vector3 v) {
    const glm::vec3 turned = toGlm(rotation) * toGlm(v);
    return {turned.x, turned.y, turned.z};
}

Quaternion normalized(Quaternion rotation) {
    return fromGlm(glm::normalize(toGlm(rotation)));
}

float angleBetween(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. Both arguments must have length 1.
    // Rounding can lift the dot product above 1, where acos gives NaN; the threshold prevents that
    // and makes angles below about 0.16 degrees read as 0.
    const float alignment = std::abs(glm::dot(toGlm(a), toGlm(b)));
    return alignment > 0.999999f ? 0.0f : 2 * std::acos(alignment) * radiansToDegrees;
}

Quaternion lerp(Quaternion from, Quaternion to, float t) {
    const glm::quat start = toGlm(from);
    // A negative dot product means the long way round; negating the end keeps its rotation and
    // takes the short way.
    const glm::quat end = glm::dot(start, toGlm(to)) < 0 ? -toGlm(to) : toGlm(to);
    return normalized(fromGlm(start + (end - start) * clamp01(t)));
}

Quaternion slerp(Quaternion from, Quaternion to, float t) {
    return normalized(fromGlm(glm::slerp(toGlm(from), toGlm(to), clamp01(t))));
}

}  // namespace hollin
