#pragma once

#include <optional>

#include "base/shapes.h"

namespace hollin {

struct Contact {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

/// A sphere that moves along a ray without end, and where it first meets a shape. Without a radius it is a plain ray.
struct Sweep {
    Ray ray;
    float radius = 0;

    std::optional<Contact> againstSphere(Vector3 center, float sphereRadius) const;
    std::optional<Contact> againstBox(const Bounds& box) const;

    /// The front is the side from which the corners run clockwise.
    std::optional<Contact> againstTriangle(Vector3 a, Vector3 b, Vector3 c) const;
};

}  // namespace hollin
