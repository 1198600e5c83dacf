/*
 * Gathers the scene's geometry into a surface's own space, and keeps the mesh baked from it up to
 * date. `buildNavMesh` replaces only the data; baking waits until `baked` is next called, which
 * compares the present inputs with those of the last bake. Obstacles are looked up on each such
 * call, so one that moves leads to a new bake.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/nav/nav_mesh_data.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

/// Corner i lies on the upper side in x, y and z where bit 0, 1 and 2 of i is set.
std::vector<Vector3> cornersOf(Vector3 center, Vector3 size) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        corners.push_back(center + scaled(size, side));
    }
    return corners;
}

/// Triangles gathered from the scene, in the space of a surface.
struct Soup {
    void add(const Matrix4& toWorld, const std::vector<Vector3>& points, const std::vector<int>& indices) {
        // Indices go first, while the vertex count is still the offset of the new points: after 8
        // vertices, index 2 becomes 10.
        for (const int index : indices) {
            triangles.push_back(static_cast<int>(vertices.size()) + index);
        }
        for (const Vector3 point : points) {
            vertices.push_back(surface.toLocal(toWorld.transformPoint(point)));
        }
    }

    void addMesh(const Component& owner, const std::shared_ptr<Mesh>& mesh) {
        if (isPresent(mesh)) {
            add(owner.transform().localToWorld(), mesh->vertices(), mesh->triangles());
        }
    }

    void addBox(const Matrix4& toWorld, Vector3 center, Vector3 size) {
        // Two triangles for each face, wound to face outwards. The top comes first: from corner 2,
        // the edges to 6 and 7 run along (0, 0, 1) and (1, 0, 1), whose cross product points up.
        // Turned round, the top would not count as ground.
        add(toWorld, cornersOf(center, size), {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                               4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    }

    void addCollider(const Collider& collider) {
        if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
            addMesh(collider, mesh->sharedMesh());
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
            addBox(collider.transform().localToWorld(), box->center(), box->size());
        } else {
            // Any other shape is replaced by the box around it, which is in world space already
            // and needs no matrix.
            addBox({}, collider.bounds().center, collider.bounds().size());
        }
    }

    const NavMeshSurface& surface;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace

void NavMeshSurface::buildNavMesh() {
    Soup soup{*this};
    if (useGeometry == NavMeshCollectGeometry::PhysicsColliders) {
        for (const Collider* collider : Collider::all()) {
            soup.addCollider(*collider);
        }
    } else {
        for (const Handle<MeshFilter>& filter : Scene::findComponents<MeshFilter>()) {
            soup.addMesh(*filter, filter->sharedMesh());
        }
    }
    const auto volume =
        collectObjects == CollectObjects::Volume ? std::optional(Bounds{center, size / 2}) : std::nullopt;
    navMeshData = std::make_shared<NavMeshData>(std::move(soup.vertices), std::move(soup.triangles), volume);
}

const BakedNavMesh* NavMeshSurface::baked() {
    if (!isPresent(navMeshData)) {
        return nullptr;
    }
    // A size of NaN would make the recipe differ from itself, and so bake at every call.
    const bool usesOwnSize = overrideVoxelSize && std::isfinite(voxelSize);
    Recipe recipe{navMeshData, usesOwnSize ? voxelSize : defaultVoxelSize, carvings()};
    // Data is compared by pointer, so it takes a new object, not a changed one, to bake again.
    if (recipe != recipe_) {
        baked_ = std::make_unique<BakedNavMesh>(*recipe.data, recipe.voxelSize, recipe.carvings);
        // Stored only after the bake, so that one that throws is tried again at the next call.
        // Pointers returned earlier are invalid from here on.
        recipe_ = std::move(recipe);
    }
    return baked_.get();
}

std::vector<Carving> NavMeshSurface::carvings() const {
    std::vector<Carving> holes;
    for (const Handle<NavMeshObstacle>& obstacle : Scene::findComponents<NavMeshObstacle>()) {
        if (!obstacle->carving || !obstacle->enabled()) {
            continue;
        }
        std::vector<Vector3> box = cornersOf(obstacle->center, obstacle->size);
        for (Vector3& corner : box) {
            corner = toLocal(obstacle->transform().transformPoint(corner));
        }
        // A corner that is no number equals nothing, and would have the mesh baked again for every query.
        if (!std::ranges::all_of(box, [](Vector3 corner) { return std::isfinite(squaredLength(corner)); })) {
            continue;
        }
        const auto [lowest, highest] = std::ranges::minmax(box, {}, &Vector3::y);
        // Corners 0, 1, 5 and 4 go around the lower face in order; 0, 1, 4, 5 would cross over
        // itself.
        holes.push_back({{box[0], box[1], box[5], box[4]}, lowest.y, highest.y});
    }
    return holes;
}

Vector3 NavMeshSurface::toLocal(Vector3 point) const {
    // The reverse of `toWorld`: it takes off the position before it undoes the rotation.
    return transform().inverseTransformDirection(point - transform().position());
}

Vector3 NavMeshSurface::toWorld(Vector3 point) const {
    return transform().position() + transform().transformDirection(point);
}

}  // namespace hollin
