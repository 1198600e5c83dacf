#pragma once

#include <memory>

#include "engine/nav/baked_nav_mesh.h"
#include "engine/scene/component.h"

namespace hollin {

enum class NavMeshCollectGeometry { RenderMeshes, PhysicsColliders };
enum class CollectObjects { All, Volume };

/// Lays a navigation mesh into the world, at its object's position and rotation. Scale has no effect.
class NavMeshSurface final : public Component {
public:
    /// Replaces the data with the geometry of the scene's active objects.
    void buildNavMesh();

    /// Null without data. It is baked anew when the data, the voxel size or a carving obstacle has changed.
    const BakedNavMesh* baked();

    Vector3 toLocal(Vector3 point) const;
    Vector3 toWorld(Vector3 point) const;

    std::shared_ptr<NavMeshData> navMeshData;
    bool overrideVoxelSize = false;
    float voxelSize = defaultVoxelSize;

    NavMeshCollectGeometry useGeometry = NavMeshCollectGeometry::RenderMeshes;
    CollectObjects collectObjects = CollectObjects::All;
    Vector3 center;  ///< Of the volume.
    Vector3 size{10, 10, 10};

private:
    static constexpr float defaultVoxelSize = 0.125f;

    struct Recipe {
        std::shared_ptr<NavMeshData> data;
        float voxelSize = 0;
        std::vector<Carving> carvings;

        bool operator==(const Recipe&) const = default;
    };

    std::vector<Carving> carvings() const;

    Recipe recipe_;
    std::unique_ptr<BakedNavMesh> baked_;
};

/// A box in its object's space that, while `carving` is set, is cut out of every navigation mesh.
class NavMeshObstacle final : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    bool carving = false;
};

}  // namespace hollin
