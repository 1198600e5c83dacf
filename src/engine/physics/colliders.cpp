/*
 * Answers casts and gives world bounds for boxes, spheres and meshes. Measures that were not set
 * are worked out anew at each call, so they follow the object's renderer or mesh. The box takes
 * the sweep into its own frame, the sphere tests its world bounds, and the mesh moves its corners
 * into the world once a cheap box test has passed.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

Vector3 magnitudes(Vector3 v) {
    return componentMax(v, -v);
}

float largestOf(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

std::shared_ptr<Mesh> filterMeshOf(const Component& component) {
    const Handle<MeshFilter> filter = component.sceneObject().getComponent<MeshFilter>();
    return filter && isPresent(filter->sharedMesh()) ? filter->sharedMesh() : nullptr;
}

bool mayReach(const Sweep& sweep, Bounds box) {
    constexpr float margin = 0.01f;
    // Growing the box by the sphere's radius lets a plain ray stand in for the sphere. The margin
    // also gives the box of a flat mesh some thickness.
    box.extents += Vector3::one() * (std::max(sweep.radius, 0.0f) + margin);
    // A ray does not hit a box that it starts in, so that case is asked separately.
    return box.contains(sweep.ray.origin) || Sweep{sweep.ray}.againstBox(box);
}

}  // namespace

Bounds fittedBox(const Component& component) {
    if (const Handle<Renderer> renderer = component.sceneObject().getComponent<Renderer>()) {
        return renderer->localBounds();
    }
    const std::shared_ptr<Mesh> mesh = filterMeshOf(component);
    return mesh ? mesh->bounds() : Bounds{{}, Vector3::one() / 2};
}

std::optional<Contact> BoxCollider::firstContact(const Sweep& sweep) const {
    // The sweep is turned and moved but not scaled, which keeps its distances and its sphere round.
    const Quaternion turn = transform().rotation();
    const Vector3 middle = transform().transformPoint(center());
    const Ray local{turn.inverse() * (sweep.ray.origin - middle), turn.inverse() * sweep.ray.direction};
    // The scale goes into the box instead, without its sign: a size of 2 under a scale of -3 gives
    // a half size of 3.
    const Bounds box{{}, magnitudes(scaled(size(), transform().lossyScale())) / 2};
    const std::optional<Contact> contact = Sweep{local, sweep.radius}.againstBox(box);
    if (!contact) {
        return std::nullopt;
    }
    // Turning and moving keep lengths, so the distance holds in the world as it is.
    return Contact{contact->distance, middle + turn * contact->point, turn * contact->normal};
}

Bounds BoxCollider::bounds() const {
    return transformBounds(transform().localToWorld(), {center(), magnitudes(size()) / 2});
}

float SphereCollider::radius() const {
    return radius_ ? *radius_ : largestOf(fittedBox(*this).extents);
}

std::optional<Contact> SphereCollider::firstContact(const Sweep& sweep) const {
    const Bounds box = bounds();
    return sweep.againstSphere(box.center, box.extents.x);
}

Bounds SphereCollider::bounds() const {
    // A radius of 0.5 under scales of 1, -4 and 2 gives a world radius of 2.
    const float worldRadius = largestOf(magnitudes(transform().lossyScale() * radius()));
    return {transform().transformPoint(center()), Vector3::one() * worldRadius};
}

std::shared_ptr<Mesh> MeshCollider::sharedMesh() const {
    return isPresent(mesh_) ? mesh_ : filterMeshOf(*this);
}

std::optional<Contact> MeshCollider::firstContact(const Sweep& sweep) const {
    const std::shared_ptr<Mesh> mesh = sharedMesh();
    if (!mesh || !mayReach(sweep, bounds())) {
        return std::nullopt;
    }
    std::vector<Vector3> corners = mesh->vertices();
    for (Vector3& corner : corners) {
        corner = transform().transformPoint(corner);
    }
    // A mirror would otherwise turn the fronts inwards.
    const Vector3 scale = transform().lossyScale();
    // An odd number of negative scales reverses the winding, so corners 0, 1, 2 are then taken as
    // 0, 2, 1.
    const std::size_t second = scale.x * scale.y * scale.z < 0 ? 2 : 1;

    std::optional<Contact> nearest;
    const std::vector<int> triangles = mesh->triangles();
    // Adding to the index, rather than subtracting from the unsigned size, keeps an empty list
    // from wrapping round. An incomplete last triple is left out.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return corners[triangles[i + which]]; };
        const std::optional<Contact> contact = sweep.againstTriangle(corner(0), corner(second), corner(3 - second));
        if (contact && (!nearest || contact->distance < nearest->distance)) {
            nearest = contact;
        }
    }
    return nearest;
}

Bounds MeshCollider::bounds() const {
    const std::shared_ptr<Mesh> mesh = sharedMesh();
    return transformBounds(transform().localToWorld(), mesh ? mesh->bounds() : Bounds());
}

}  // namespace hollin
