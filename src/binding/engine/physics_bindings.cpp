/*
 * Registers colliders, the rigid body and the physics queries. Free functions stand between the
 * scripts and Physics: they turn an optional hit into two results and give each query one plain
 * signature to bind. describePhysics registers the colliders first, then the Raycast value that
 * holds a hit, and finally the queries with their default distances and layers.
 */
#include "binding/registry.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"

namespace hollin {
namespace {

// Splits an optional into a flag and a hit, so scripts get two results. On a miss they are false
// and a default Raycast, not nil; a script must check the flag before it uses the hit, as the
// second result is there either way.
std::tuple<bool, Raycast> resultsOf(const std::optional<Raycast>& hit) {
    return {hit.has_value(), hit.value_or(Raycast())};
}

std::tuple<bool, Raycast> raycast(Ray ray, float maxDistance, int layerMask) {
    return resultsOf(Physics::raycast(ray, maxDistance, layerMask));
}

std::tuple<bool, Raycast> linecast(Vector3 from, Vector3 to, int layerMask) {
    return resultsOf(Physics::linecast(from, to, layerMask));
}

// The queries for all hits have no flag: they hand back an array.
Array<Raycast> raycastAll(Ray ray, float maxDistance, int layerMask) {
    return Physics::raycastAll(ray, maxDistance, layerMask);
}

Array<Raycast> sphereCastAll(Ray ray, float radius, float maxDistance, int layerMask) {
    return Physics::sphereCastAll(ray, radius, maxDistance, layerMask);
}

// Collider comes first because the three shapes name it as their base and take `bounds` from it.
// Their fields have setters, so changing a center, size, radius or mesh goes through the collider
// and does not just write a member.
void describeColliders(Registry& registry) {
    registry.component<Collider>("QuarlEngine.Collider").property<&Collider::bounds>("bounds");
    registry.component<BoxCollider, Collider>("QuarlEngine.BoxCollider")
        .field<&BoxCollider::center, &BoxCollider::setCenter>("center")
        .field<&BoxCollider::size, &BoxCollider::setSize>("size");
    registry.component<SphereCollider, Collider>("QuarlEngine.SphereCollider")
        .field<&SphereCollider::center, &SphereCollider::setCenter>("center")
        .field<&SphereCollider::radius, &SphereCollider::setRadius>("radius");
    registry.component<MeshCollider, Collider>("QuarlEngine.MeshCollider")
        .field<&MeshCollider::sharedMesh, &MeshCollider::setSharedMesh>("sharedMesh");
    registry.component<Rigidbody>("QuarlEngine.Rigidbody")
        .property<&Rigidbody::position, &Rigidbody::setPosition>("position")
        .property<&Rigidbody::rotation, &Rigidbody::setRotation>("rotation");
}

}  // namespace

void describePhysics(Registry& registry) {
    describeColliders(registry);
    // `collider` is among these properties, so a script can go from a hit to what was struck.
    registry.valueType<Raycast>("Raycast")
        .property<&Raycast::collider>("collider")
        .property<&Raycast::distance>("distance")
        .property<&Raycast::normal>("normal")
        .property<&Raycast::point>("point");
    // Defaults fill parameters from the end. Raycast(ray) runs with Physics::unlimited and the
    // default layers, and Raycast(ray, 10) keeps the 10 and takes the default layers. Linecast has
    // one default, since its two end points already set the length. SphereCastAll must still be
    // given a radius, which comes before the defaulted pair.
    registry.statics<Physics>("QuarlEngine.Physics")
        .constant("DefaultRaycastLayers", Physics::defaultRaycastLayers)
        .function<&raycast>("Raycast", "ray, maxDistance, layerMask")
        .defaults(Physics::unlimited, Physics::defaultRaycastLayers)
        .function<&raycastAll>("RaycastAll", "ray, maxDistance, layerMask")
        .defaults(Physics::unlimited, Physics::defaultRaycastLayers)
        .function<&linecast>("Linecast", "from, to, layerMask")
        .defaults(Physics::defaultRaycastLayers)
        .function<&sphereCastAll>("SphereCastAll", "ray, radius, maxDistance, layerMask")
        .defaults(Physics::unlimited, Physics::defaultRaycastLayers);
}

}  // namespace hollin
