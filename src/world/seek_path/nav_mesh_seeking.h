#pragma once

#include <optional>

#include "world/seek_path/role_seeker.h"

// Path seeking on the engine's navigation service.

namespace hollin {

class NavMeshAgent;
class NavMeshData;
class NavMeshSurface;

namespace KX_NavMesh {

/// The map adapter: it builds a navigation mesh from what the scene shows within some bounds.
class Path_NavMeshAgent final : public Module::SeekPath::I_SeekPathMapAdapter {
public:
    static inline std::shared_ptr<Path_NavMeshAgent> current;

    /// Installs the three implementations of this file.
    static void S_UseInit();

    void S_CreateGrid(std::uint8_t) override {}
    void S_SetBounde(Vector3 core, Vector3 size) override;

    Handle<NavMeshSurface> surface;
};

/// Makes objects carve a box out of the mesh, whatever their type.
class C_NavMeshObstacle final : public Module::SeekPath::I_SeekPathObstacle {
public:
    std::shared_ptr<I_SeekPathObstacle> S_GetNewObj(SceneObject& object, Module::SeekPath::E_ObcType type,
                                                    Array<float> centreOffset, Array<float> areaScale) override;
    void S_SetCorePosi(Vector3) override {}
};

/// Finds one role's paths. A target off the mesh is replaced by a point on the way back to the start, or close by.
class C_RoleNavMeshAgent final : public Module::SeekPath::I_RoleSeekPathAgent {
public:
    std::shared_ptr<I_RoleSeekPathAgent> S_GetNewObj() override;
    void S_SetRoleRoot(Transform& role) override;
    void S_StartSeekPath(Vector3 start, Vector3 target) override;
    Vector3 S_GetWallReboundOffect(Vector3 start, Vector3 target, float safetyDistance, float speed) override;
    void S_GetPathCallback(PathCallback callback) override { d_GetPathsCallback = std::move(callback); }

    /// From then on, seeking throws a NullError.
    void S_Romove() override { path.reset(); }

private:
    Handle<SceneObject> gg;
    Handle<NavMeshAgent> navMeshAgent;
    Handle<Transform> roleRoot;
    PathCallback d_GetPathsCallback;
    std::optional<std::vector<Vector3>> path;
};

}  // namespace KX_NavMesh

/// The short way in: one map and one role.
class C_NavMeshAgent {
public:
    static inline Handle<SceneObject> m_navMeshMap;
    static inline Handle<NavMeshSurface> _navMeshMap;
    static inline std::shared_ptr<Module::SeekPath::Path_RoleSeekPathAdapter> seekPathAdapter;

    static void S_Init() { KX_NavMesh::Path_NavMeshAgent::S_UseInit(); }

    /// Replaces the map's mesh; without data there is none afterwards, nor with data that cannot be baked.
    static void S_LoadMap(std::shared_ptr<NavMeshData> data);
    static void S_SetFistRole(Handle<Transform> role);
    static void S_StartSeekPath(Vector3 target);
};

}  // namespace hollin
