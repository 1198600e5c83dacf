#pragma once

#include "base/vectors.h"

namespace hollin {

/// A rotation; the default is none. Angles are degrees, and Euler angles apply z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion euler(Vector3 angles);
    static Quaternion angleAxis(float angle, Vector3 axis);

    /// Turns z to `forward`, with y as near to `up` as it can be. A zero `forward` gives no rotation.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());

    /// Each in 0..360.
    Vector3 eulerAngles() const;

    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

    bool operator==(const Quaternion&) const = default;
};

/// First `b`, then `a`.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion rotation, Vector3 v);

/// No rotation for a quaternion of length zero.
Quaternion normalized(Quaternion rotation);

float angleBetween(Quaternion a, Quaternion b);

/// Both go the short way round and clamp `t` to 0..1; `slerp` turns at an even rate.
Quaternion lerp(Quaternion from, Quaternion to, float t);
Quaternion slerp(Quaternion from, Quaternion to, float t);

}  // namespace hollin
