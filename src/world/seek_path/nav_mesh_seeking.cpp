/*
 * Seeks paths on the engine's navigation mesh: it builds or loads a mesh, lets objects carve boxes
 * out of it and answers a role's path requests. `S_UseInit` has to come first, because it installs
 * the prototypes that new seekers and obstacles are made from. A request runs from
 * `C_NavMeshAgent::S_StartSeekPath` through the role's seeker to `C_RoleNavMeshAgent`, which hands
 * a path it finds to its callback before returning. Each role agent queries from a scene object of
 * its own, so the role itself is not moved here.
 */
#include "world/seek_path/nav_mesh_seeking.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/host/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "util/vector_geometry.h"
#include "world/agents/map_nav_agent.h"

namespace hollin {

using namespace Module::SeekPath;

namespace KX_NavMesh {
namespace {

constexpr float roleRadius = 0.05f;
constexpr int pointsPerRing = 10;

/// There is a try for each unit between start and target, and a script may name any target.
constexpr int mostTries = 1024;

// The edge itself is not used: a query that gives a result is taken to mean that the point lies on
// the mesh.
bool isOnMesh(Vector3 point) {
    return NavMesh::findClosestEdge(point).has_value();
}

std::optional<Vector3> substituteFor(Vector3 start, Vector3 target) {
    const float gap = distance(start, target);
    // A gap below 1 gives no tries, so both searches are skipped and the result is empty.
    const int tries = std::min(floorToInt(gap), mostTries);
    // For a gap of 10 the ten fractions run 0.07, 0.17 and so on to 0.97. The last stays below 1,
    // so the start itself is never tried.
    const auto fractionOf = [gap](int step) { return (static_cast<float>(step) + 0.7f) / gap; };

    Log::error(formatText("navMesh.英雄卡住了.___.目标在墙里____使用线性搜索获取合法点___.{0}___.{1}__.{2}", 555, start,
                          target));
    // Goes from the target back towards the start, so the first hit is the closest to the target
    // of the points tried. For a gap of 10 the first point lies 0.7 units from it.
    for (int step = 0; step < tries; ++step) {
        if (const Vector3 point = lerp(target, start, fractionOf(step)); isOnMesh(point)) {
            return point;
        }
    }

    Log::error(formatText(
        "navMesh.英雄卡住了.___...目标在墙里,英雄已经贴墙了.......使用圆环搜索获取附近的合法点.__.{0}___.{1}__.{2}",
        222, start, target));
    for (int step = 0; step < tries; ++step) {
        // The fraction serves as a radius in units here, so the rings widen but stay below 1 unit
        // around the target.
        const float radius = fractionOf(step);
        const std::vector<Vector3> ring = KX_Util::C_Vector3::S_圆形_平面旋转(target, radius, radius, pointsPerRing);
        if (const auto found = std::ranges::find_if(ring, isOnMesh); found != ring.end()) {
            return *found;
        }
    }

    Log::error(
        formatText("navMesh.英雄卡住了.___....目标在墙里,英雄已经贴墙了......大量计算也不好使...___.{0}___.{1}__.{2}",
                   5588, start, target));
    return std::nullopt;
}

}  // namespace

void Path_NavMeshAgent::S_UseInit() {
    Log::error("寻路.......Path_NavMeshAgent.S_UseInit().........");
    // `current` and the installed map adapter are one object, so a surface built through the
    // adapter is the one that new role agents are parented to.
    current = std::make_shared<Path_NavMeshAgent>();
    Path_SeekPathMapAdapter::o_mapAgent = current;
    Path_SeekPathObstacle::obstacleObj = std::make_shared<C_NavMeshObstacle>();
    Path_RoleSeekPathAdapter::seekPathAgent = std::make_shared<C_RoleNavMeshAgent>();
}

void Path_NavMeshAgent::S_SetBounde(Vector3 core, Vector3 size) {
    // Created once and then reused: later calls move the same surface and build it again.
    if (!surface) {
        surface = SceneObject::create("pathMap_navMesh")->addComponent<NavMeshSurface>();
    }
    surface->transform().setPosition(core);
    surface->collectObjects = CollectObjects::Volume;
    surface->center = {};
    surface->size = size;
    surface->buildNavMesh();
}

std::shared_ptr<I_SeekPathObstacle> C_NavMeshObstacle::S_GetNewObj(SceneObject& object, E_ObcType,
                                                                   Array<float> centreOffset, Array<float> areaScale) {
    const Handle<NavMeshObstacle> obstacle = object.getOrAddComponent<NavMeshObstacle>();
    // The two numbers are x and z. A scale of {2, 3} gives a box of size (2, 1, 3).
    obstacle->size = {areaScale[0], 1, areaScale[1]};
    obstacle->center = {centreOffset[0], 0, centreOffset[1]};
    obstacle->carving = true;
    return std::make_shared<C_NavMeshObstacle>();
}

std::shared_ptr<I_RoleSeekPathAgent> C_RoleNavMeshAgent::S_GetNewObj() {
    const auto agent = std::make_shared<C_RoleNavMeshAgent>();
    // An empty path that is present marks the agent as usable; `S_Romove` takes it away, and
    // `S_StartSeekPath` checks for it.
    agent->path.emplace();
    agent->gg = SceneObject::create("");
    if (const auto& map = Path_NavMeshAgent::current; map && map->surface) {
        agent->gg->transform().setParent(&map->surface->transform());
    }
    return agent;
}

void C_RoleNavMeshAgent::S_SetRoleRoot(Transform& role) {
    roleRoot = &role;
    gg->transform().setPosition(role.position());
    // The component is added only here, so a role has to be set before the agent can seek or cast.
    navMeshAgent = gg->getOrAddComponent<NavMeshAgent>();
    navMeshAgent->radius = roleRadius;
    gg->setName("navMesh.." + role.name());
}

void C_RoleNavMeshAgent::S_StartSeekPath(Vector3 start, Vector3 target) {
    if (!path) {
        throwAbsent("the agent's path");
    }
    gg->transform().setPosition(start);
    path = navMeshAgent->calculatePath(target);
    // Fewer than two points make no leg to walk. If the target is on the mesh all the same, the
    // request ends without an answer.
    if (path->size() >= 2) {
        d_GetPathsCallback(*path);
    } else if (!isOnMesh(target)) {
        // A substitute is on the mesh, so this goes one level deep.
        if (const std::optional<Vector3> substitute = substituteFor(start, target)) {
            S_StartSeekPath(start, *substitute);
        }
    }
}

Vector3 C_RoleNavMeshAgent::S_GetWallReboundOffect(Vector3 start, Vector3 target, float safetyDistance, float speed) {
    // Both ends take the role's height, which keeps the cast level.
    start.y = roleRoot->position().y;
    target.y = start.y;

    // The cast starts a little way back, so that it meets a wall that the role touches already.
    Transform& probe = gg->transform();
    probe.setPosition(start);
    probe.lookAt(target);
    // The step back grows with the speed: at 4 it is 1.28 units.
    probe.translate({0, 0, -0.32f * speed});
    const NavMeshHit hit = navMeshAgent->raycast(target).value_or(NavMeshHit());
    return KX_Util::C_Vector3::S_GetWallReboundOffect(start, hit.position, hit.normal, safetyDistance, speed);
}

}  // namespace KX_NavMesh

void C_NavMeshAgent::S_LoadMap(std::shared_ptr<NavMeshData> data) {
    // The old map goes before the data is looked at, so it is gone even when there is nothing to
    // replace it.
    destroyNow(m_navMeshMap);
    if (!isPresent(data)) {
        return;
    }
    try {
        m_navMeshMap = MapNavAgent::m_navMeshMapRoot().sceneObject().createChild("map网格");
        m_navMeshMap->transform().setPosition({0, MapNavAgent::m_navMeshMapHigth, 0});
        _navMeshMap = m_navMeshMap->addComponent<NavMeshSurface>();
        _navMeshMap->navMeshData = std::move(data);
        _navMeshMap->overrideVoxelSize = true;
        _navMeshMap->voxelSize = 0.01f;
        _navMeshMap->useGeometry = NavMeshCollectGeometry::PhysicsColliders;
        _navMeshMap->baked();
    } catch (const std::exception&) {
        destroyNow(_navMeshMap);
    }
}

void C_NavMeshAgent::S_SetFistRole(Handle<Transform> role) {
    // An empty role leaves the present seeker in place.
    if (role) {
        seekPathAdapter = Path_RoleSeekPathAdapter::S_GetNewObj();
        seekPathAdapter->S_SetRoleRoot(*role);
    }
}

void C_NavMeshAgent::S_StartSeekPath(Vector3 target) {
    // A callback may install another seeker while this one runs.
    const auto seeker = seekPathAdapter;
    required(seeker, "the first role").S_StartSeekPath(target, true);
}

}  // namespace hollin
