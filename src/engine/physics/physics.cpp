/*
 * Casts rays, lines and spheres by asking the enabled colliders one by one. The queries all end in
 * the sphere cast: a ray is a sphere of radius 0, a line is a ray with a limited distance, and a
 * single hit is the first of the sorted list.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace hollin {

Handle<Transform> Raycast::transform() const {
    return collider ? &collider->transform() : nullptr;
}

std::optional<Raycast> Physics::raycast(Ray ray, float maxDistance, int layerMask) {
    const std::vector<Raycast> hits = raycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Raycast> Physics::raycastAll(Ray ray, float maxDistance, int layerMask) {
    return sphereCastAll(ray, 0, maxDistance, layerMask);
}

std::optional<Raycast> Physics::linecast(Vector3 from, Vector3 to, int layerMask) {
    return raycast({from, to - from}, distance(from, to), layerMask);
}

std::vector<Raycast> Physics::sphereCastAll(Ray ray, float radius, float maxDistance, int layerMask) {
    // A direction of unit length makes the contact distances comparable with `maxDistance`.
    const Sweep sweep{{ray.origin, normalized(ray.direction)}, radius};
    std::vector<Raycast> hits;
    // A line whose two ends coincide comes here without a direction and hits nothing.
    if (sweep.ray.direction == Vector3()) {
        return hits;
    }
    for (Collider* collider : Collider::all()) {
        const bool isWanted = (layerMask & Layers::maskOf(collider->sceneObject().layer())) != 0;
        const std::optional<Contact> contact = isWanted ? collider->firstContact(sweep) : std::nullopt;
        if (contact && contact->distance <= maxDistance) {
            hits.push_back({collider, contact->distance, contact->normal, contact->point});
        }
    }
    // The stable sort keeps colliders at equal distance in the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, &Raycast::distance);
    return hits;
}

}  // namespace hollin
