#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/shapes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace hollin {

class NavMeshData;

/// A place on the edge of a navigation mesh, or the end of a cast that met none.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;  ///< From the edge into the mesh; zero when no edge was met.
    float distance = 0;
    bool hit = false;
};

/// A hole that is cut out of the ground: an outline in x and z, between two heights.
struct Carving {
    std::array<Vector3, 4> outline;
    float bottom = 0;
    float top = 0;

    bool operator==(const Carving&) const = default;
};

/// The polygons that Recast makes of some triangles, and Detour's queries on them. A point counts as on the mesh when
/// it lies within `reach` of it sideways, and within an agent's height above or below.
class BakedNavMesh {
public:
    /// The voxels grow where more than 1024 of them would lie along a side.
    BakedNavMesh(const NavMeshData& data, float voxelSize, std::span<const Carving> carvings);
    ~BakedNavMesh();

    std::optional<Vector3> nearestPoint(Vector3 point, float reach) const;
    std::optional<NavMeshHit> closestEdge(Vector3 point, float reach) const;
    std::optional<NavMeshHit> raycast(Vector3 from, Vector3 to, float reach) const;

    /// The corners, both ends included; none when an end is off the mesh. The path to a goal that is cut off ends as
    /// near to it as it can.
    std::vector<Vector3> path(Vector3 from, Vector3 to, float reach) const;

private:
    struct Place;

    std::optional<Place> locate(Vector3 point, float reach) const;

    Bounds bounds_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;  ///< Null when there is no ground at all.
};

}  // namespace hollin
