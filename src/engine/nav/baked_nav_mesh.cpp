/*
 * Bakes triangles into a Detour mesh of one tile and answers queries about points, edges, rays and
 * paths on it. The constructor takes the triangles through Recast's stages, each of which needs
 * the result of the one before: voxels, walkable ground, carvings, regions, contours and polygons.
 * Each query first snaps its starting point to a polygon with `locate`, and has no answer when
 * that fails. `locate` also stands between the queries and a null `query_`, so a new query must go
 * through it too.
 */
#include "engine/nav/baked_nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

#include "base/numbers.h"
#include "engine/nav/nav_mesh_data.h"

namespace hollin {
namespace {

constexpr float agentHeight = 2;
constexpr float agentClimb = 0.4f;
constexpr float steepestGround = 45;

constexpr float finestVoxel = 0.005f;
constexpr float mostVoxelsPerSide = 1024;
constexpr float mostVoxelsInHeight = 4096;
constexpr float outlineErrorInVoxels = 1.3f;
constexpr int mostPolygonsInPath = 4096;

void check(bool succeeded) {
    if (!succeeded) {
        throw StateError("the navigation mesh could not be baked");
    }
}

/// Turns the triangles into voxels, and keeps the tops on which an agent can stand.
void voxelise(const NavMeshData& data, float voxelSize, rcContext& context, rcCompactHeightfield& ground) {
    const Vector3 size = data.bounds().size();
    // A side of 256 at a voxel size of 0.125 would take 2048 voxels, so the size becomes 256 /
    // 1024 = 0.25.
    const float across = std::max({finestVoxel, voxelSize, std::max(size.x, size.z) / mostVoxelsPerSide});
    const float upwards = std::max(0.05f, size.y / mostVoxelsInHeight);
    // At a voxel height of 0.05 the climb is 8 voxels and the headroom 40. Climb rounds down and
    // headroom up, so that coarse voxels never allow a higher step or a lower ceiling than the
    // constants do.
    const int climb = floorToInt(agentClimb / upwards);
    const int headroom = ceilToInt(agentHeight / upwards);
    const Vector3 low = data.bounds().min();
    // The extra voxel gives perfectly flat ground a box that has some height.
    const Vector3 high = data.bounds().max() + Vector3{0, upwards, 0};

    // There is a first vertex, because the constructor comes here only with triangles, and
    // NavMeshData has checked their indices. Recast reads the vectors as a plain run of floats,
    // three to a vertex.
    const float* vertices = &data.vertices().front().x;
    const int vertexCount = static_cast<int>(data.vertices().size());
    const int* triangles = data.triangles().data();
    const int triangleCount = static_cast<int>(data.triangles().size() / 3);
    std::vector<unsigned char> areas(triangleCount);
    // Triangles that are too steep or face down keep area 0, which is not walkable. They are still
    // rasterised below, and so block the ground beneath them.
    rcMarkWalkableTriangles(&context, steepestGround, vertices, vertexCount, triangles, triangleCount, areas.data());

    rcHeightfield solid;
    const int columns = std::max(1, roundToInt(size.x / across));
    const int rows = std::max(1, roundToInt(size.z / across));
    check(rcCreateHeightfield(&context, solid, columns, rows, &low.x, &high.x, across, upwards));
    check(rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, solid, climb));
    rcFilterWalkableLowHeightSpans(&context, headroom, solid);
    check(rcBuildCompactHeightfield(&context, headroom, climb, solid, ground));
}

void makePolygons(const NavMeshData& data, float voxelSize, std::span<const Carving> carvings, rcPolyMesh& polygons) {
    rcContext context(false);
    rcCompactHeightfield ground;
    voxelise(data, voxelSize, context, ground);
    for (const auto& [outline, bottom, top] : carvings) {
        // An agent standing up to its own height below the hole would reach into it, so that
        // ground goes too: a hole from 1.5 to 3 clears ground from -0.5 up to 3 and one voxel
        // more. This must precede the regions, which leave out cleared ground.
        rcMarkConvexPolyArea(&context, &outline.front().x, 4, bottom - agentHeight, top + ground.ch, RC_NULL_AREA,
                             ground);
    }
    rcContourSet outlines;
    // The zeros stand for no border, no smallest region and no merging, so even tiny islands of
    // ground are kept.
    check(rcBuildRegionsMonotone(&context, ground, 0, 0, 0));
    check(rcBuildContours(&context, ground, outlineErrorInVoxels, 0, outlines));
    // Without contours `polygons` stays empty, which the constructor takes to mean that there is
    // no ground.
    if (outlines.nconts > 0) {
        check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    }
}

// Detour's default filter passes a polygon that has at least one flag set, hence the flag 1 that
// the constructor gives to each.
const dtQueryFilter anyPolygon;

}  // namespace

// A point snapped onto the mesh, with its polygon; 0 is Detour's reference to none.
struct BakedNavMesh::Place {
    dtPolyRef polygon = 0;
    Vector3 point;
};

BakedNavMesh::BakedNavMesh(const NavMeshData& data, float voxelSize, std::span<const Carving> carvings)
    : bounds_(data.bounds()) {
    rcPolyMesh polygons;
    if (!data.triangles().empty()) {
        makePolygons(data, voxelSize, carvings, polygons);
    }
    if (polygons.npolys == 0) {
        return;
    }

    // Ground lies at the top of its voxel, so the mesh is lowered by one.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = flags.data(),
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .bmin = {polygons.bmin[0], polygons.bmin[1] - polygons.ch, polygons.bmin[2]},
                               .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
                               .walkableHeight = agentHeight,
                               .walkableClimb = agentClimb,
                               .cs = polygons.cs,
                               .ch = polygons.ch};
    unsigned char* bytes = nullptr;
    int size = 0;
    check(dtCreateNavMeshData(&tile, &bytes, &size));
    mesh_ = std::make_unique<dtNavMesh>();
    // With this flag the mesh owns `bytes` and frees them with itself.
    check(dtStatusSucceed(mesh_->init(bytes, size, DT_TILE_FREE_DATA)));
    query_ = std::make_unique<dtNavMeshQuery>();
    // The query keeps a bare pointer to the mesh. `query_` is declared after `mesh_`, and so is
    // destroyed before it.
    check(dtStatusSucceed(query_->init(mesh_.get(), 2 * mostPolygonsInPath)));
}

BakedNavMesh::~BakedNavMesh() = default;

std::optional<BakedNavMesh::Place> BakedNavMesh::locate(Vector3 point, float reach) const {
    // Detour walks every tile position that the box covers, so the box must stay small and near the one tile.
    const float sideways = clamp(reach, 0.0f, length(bounds_.size()));
    // Written as a negated `<=` so that a point that is NaN is turned away as well, since it fails
    // every comparison.
    if (!query_ || !(distance(point, bounds_.center) <= length(bounds_.extents) + sideways + agentHeight)) {
        return std::nullopt;
    }
    const Vector3 extents{sideways, agentHeight, sideways};
    Place place;
    query_->findNearestPoly(&point.x, &extents.x, &anyPolygon, &place.polygon, &place.point.x);
    // The search box has corners that lie beyond the reach: with a reach of 1, ground 0.9 away in
    // both x and z is 1.27 away, and is refused.
    const bool isNear = place.polygon != 0 && distance(place.point.xz(), point.xz()) <= sideways;
    return isNear ? std::optional(place) : std::nullopt;
}

std::optional<Vector3> BakedNavMesh::nearestPoint(Vector3 point, float reach) const {
    const std::optional<Place> place = locate(point, reach);
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<NavMeshHit> BakedNavMesh::closestEdge(Vector3 point, float reach) const {
    const std::optional<Place> place = locate(point, reach);
    if (!place) {
        return std::nullopt;
    }
    // No edge can be further from a point on the mesh than the diagonal of the bounds, so the
    // search is not cut short.
    const float anywhere = length(bounds_.size());
    NavMeshHit edge{.hit = true};
    query_->findDistanceToWall(place->polygon, &place->point.x, anywhere, &anyPolygon, &edge.distance, &edge.position.x,
                               &edge.normal.x);
    // Detour's own normal is no number for a point on the edge.
    edge.normal = normalized(place->point - edge.position);
    return edge;
}

std::optional<NavMeshHit> BakedNavMesh::raycast(Vector3 from, Vector3 to, float reach) const {
    const std::optional<Place> start = locate(from, reach);
    dtRaycastHit cast{};
    if (!start || dtStatusFailed(query_->raycast(start->polygon, &start->point.x, &to.x, &anyPolygon, 0, &cast))) {
        return std::nullopt;
    }
    // Detour sets `t` to a huge number when the ray meets no wall. `hit` is then false, and `end`
    // is `to` as long as `lerp`, unlike `lerpUnclamped`, limits its factor to 1.
    const Vector3 end = lerp(start->point, to, cast.t);
    return NavMeshHit{.position = end,
                      .normal = {cast.hitNormal[0], cast.hitNormal[1], cast.hitNormal[2]},
                      .distance = distance(start->point, end),
                      .hit = cast.t <= 1};
}

std::vector<Vector3> BakedNavMesh::path(Vector3 from, Vector3 to, float reach) const {
    const std::optional<Place> start = locate(from, reach);
    const std::optional<Place> goal = locate(to, reach);
    if (!start || !goal) {
        return {};
    }
    // The first search finds the row of polygons to cross, the second pulls a line taut through
    // it. When the first finds none, the count stays 0, and so does the number of corners.
    std::vector<dtPolyRef> polygons(mostPolygonsInPath);
    int polygonCount = 0;
    query_->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &anyPolygon, polygons.data(),
                     &polygonCount, mostPolygonsInPath);

    // Three polygons in a row share two edges, where the line may bend; with both ends that makes
    // four corners, and there is room for five.
    std::vector<Vector3> corners(polygonCount + 2);
    int cornerCount = 0;
    query_->findStraightPath(&start->point.x, &goal->point.x, polygons.data(), polygonCount, &corners.front().x,
                             nullptr, nullptr, &cornerCount, polygonCount + 2);
    corners.resize(cornerCount);
    return corners;
}

}  // namespace hollin
