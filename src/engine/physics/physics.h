#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/shapes.h"

namespace hollin {

class Collider;
class Transform;

/// What a cast hit.
struct Raycast {
    Handle<Collider> collider;
    float distance = 0;  ///< How far the ray, or the centre of the sphere, had come.
    Vector3 normal;
    Vector3 point;

    /// Absent in an empty record.
    Handle<Transform> transform() const;

    bool operator==(const Raycast&) const = default;
};

/// Casts against the enabled colliders of active objects, as they stand now. Lists come nearest first, with one hit for
/// each collider. A ray does not hit a collider that it starts in, nor the back of a triangle.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// All but "Ignore Raycast".
    static constexpr int defaultRaycastLayers = ~(1 << 2);

    static std::optional<Raycast> raycast(Ray ray, float maxDistance = unlimited, int layerMask = defaultRaycastLayers);
    static std::vector<Raycast> raycastAll(Ray ray, float maxDistance = unlimited,
                                           int layerMask = defaultRaycastLayers);
    static std::optional<Raycast> linecast(Vector3 from, Vector3 to, int layerMask = defaultRaycastLayers);

    /// A collider that the sphere touches where it starts is hit at distance 0.
    static std::vector<Raycast> sphereCastAll(Ray ray, float radius, float maxDistance = unlimited,
                                              int layerMask = defaultRaycastLayers);
};

}  // namespace hollin
