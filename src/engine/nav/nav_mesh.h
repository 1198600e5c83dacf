#pragma once

#include "engine/nav/baked_nav_mesh.h"
#include "engine/scene/component.h"

namespace hollin {

/// Queries in world space, each on the enabled surface that lies nearest to its first point. They have no answer for a
/// point that lies further than `reach` beside every mesh.
class NavMesh {
public:
    static constexpr float defaultReach = 0.05f;

    /// The corners, both ends included.
    static std::vector<Vector3> calculatePath(Vector3 from, Vector3 to, float reach = defaultReach);
    static std::optional<NavMeshHit> findClosestEdge(Vector3 point, float reach = defaultReach);

    /// Goes along the ground until it meets an edge.
    static std::optional<NavMeshHit> raycast(Vector3 from, Vector3 to, float reach = defaultReach);
};

/// Asks the navigation mesh from where its object stands. It does not move the object.
class NavMeshAgent final : public Component {
public:
    std::vector<Vector3> calculatePath(Vector3 target) const;
    std::optional<NavMeshHit> raycast(Vector3 target) const;

    float radius = 0.5f;  ///< How far beside the mesh the agent, and its target, may stand.
};

}  // namespace hollin
