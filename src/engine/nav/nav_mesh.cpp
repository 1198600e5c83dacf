/*
 * Answers queries in world space by choosing one surface and asking its baked mesh. The first
 * point alone decides on the surface; the points are then taken into its space, and the results
 * brought back. A path or ray therefore never passes from one surface to another, even where they
 * touch.
 */
#include "engine/nav/nav_mesh.h"

#include <limits>

#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

struct Ground {
    const NavMeshSurface* surface = nullptr;
    const BakedNavMesh* mesh = nullptr;

    // A normal is only rotated, while a position is also moved. No answer stays no answer.
    std::optional<NavMeshHit> toWorld(std::optional<NavMeshHit> hit) const {
        if (hit) {
            hit->position = surface->toWorld(hit->position);
            hit->normal = surface->transform().transformDirection(hit->normal);
        }
        return hit;
    }
};

// The mesh belongs to its surface, and a later call of `baked` may replace it, so the result is
// for immediate use and not for keeping.
std::optional<Ground> groundAt(Vector3 point, float reach) {
    std::optional<Ground> nearest;
    float smallestGap = std::numeric_limits<float>::infinity();
    for (const Handle<NavMeshSurface>& surface : Scene::findComponents<NavMeshSurface>()) {
        // May bake the mesh here, in the middle of a query; disabled surfaces are spared that.
        const BakedNavMesh* mesh = surface->enabled() ? surface->baked() : nullptr;
        const Vector3 local = surface->toLocal(point);
        const std::optional<Vector3> foot = mesh ? mesh->nearestPoint(local, reach) : std::nullopt;
        // Gaps measured in different surfaces' spaces can be compared, because those spaces ignore
        // scale. On a tie the surface found first stays.
        if (foot && distance(*foot, local) < smallestGap) {
            smallestGap = distance(*foot, local);
            nearest = {surface.get(), mesh};
        }
    }
    return nearest;
}

}  // namespace

std::vector<Vector3> NavMesh::calculatePath(Vector3 from, Vector3 to, float reach) {
    const std::optional<Ground> ground = groundAt(from, reach);
    if (!ground) {
        return {};
    }
    std::vector<Vector3> corners =
        ground->mesh->path(ground->surface->toLocal(from), ground->surface->toLocal(to), reach);
    for (Vector3& corner : corners) {
        corner = ground->surface->toWorld(corner);
    }
    return corners;
}

std::optional<NavMeshHit> NavMesh::findClosestEdge(Vector3 point, float reach) {
    const std::optional<Ground> ground = groundAt(point, reach);
    return ground ? ground->toWorld(ground->mesh->closestEdge(ground->surface->toLocal(point), reach)) : std::nullopt;
}

std::optional<NavMeshHit> NavMesh::raycast(Vector3 from, Vector3 to, float reach) {
    const std::optional<Ground> ground = groundAt(from, reach);
    if (!ground) {
        return std::nullopt;
    }
    return ground->toWorld(ground->mesh->raycast(ground->surface->toLocal(from), ground->surface->toLocal(to), reach));
}

std::vector<Vector3> NavMeshAgent::calculatePath(Vector3 target) const {
    return NavMesh::calculatePath(transform().position(), target, radius);
}

std::optional<NavMeshHit> NavMeshAgent::raycast(Vector3 target) const {
    return NavMesh::raycast(transform().position(), target, radius);
}

}  // namespace hollin
