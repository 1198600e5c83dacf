/*
 * Turns a destination into way-points and reports how the trip ends, while the frame step uses up
 * the way-points stored here. SetDestination first settles repeated and nearby goals, then steers
 * straight or searches, and calls itself with a substitute when the goal is not walkable. A path
 * that is found passes through SetPath into _activePath. Both endings pass through finish, which
 * stops the agent before it tells anyone.
 */
#include "world/agents/map_nav_agent.h"

#include "core/game_main.h"
#include "engine/scene/scene_object.h"
#include "world/agents/steering.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

constexpr int maxTries = 3;
// Goals less than 0.001 units apart count as the same.
constexpr float sameGoalSquaredDistance = 1e-6f;

// The first call copies the scene's angle; later changes to that angle are not followed, only
// those made through setCameraProjRot.
Quaternion& projectionRotation() {
    static Quaternion rotation = GameMain::sceneObjAngle;
    return rotation;
}

}  // namespace

Transform& MapNavAgent::m_navMeshMapRoot() {
    if (!_navMeshMapRoot) {
        _navMeshMapRoot = &SceneObject::create("m_navMeshMapRoot")->transform();
    }
    return *_navMeshMapRoot;
}

Quaternion MapNavAgent::cameraProjRot() {
    return projectionRotation();
}

void MapNavAgent::setCameraProjRot(Quaternion rotation) {
    projectionRotation() = rotation;
}

void MapNavAgent::onCreate() {
    // The rotation is fixed by the first agent, not by the first turn of a model.
    projectionRotation();
    instance = this;
    // Otherwise a first trip to (0, 0) would look like a repeat of the default goal and be
    // refused.
    primeGoal = position();
}

Vector2 MapNavAgent::position() const {
    return GetVector2(transform().position());
}

void MapNavAgent::setPosition(Vector2 point) {
    transform().setPosition(GetVector3(point));
}

void MapNavAgent::setActivePath(List<Vector2> path) {
    // The list is shared with the caller, who sees this removal too.
    if (!path.empty() && nearlyEqual(path[0], position())) {
        path.removeAt(0);
    }
    _activePath = std::move(path);
}

// The sum of the straight legs: from (0, 0) over (3, 0) to (3, 4) it is 3 + 4 = 7.
float MapNavAgent::remainingDistance() const {
    float total = 0;
    Vector2 from = position();
    for (const Vector2 point : _activePath) {
        total += distance(from, point);
        from = point;
    }
    return total;
}

bool MapNavAgent::PointIsValid(Vector2 pos) const {
    return required(map, "the agent's map").PointIsValid(pos);
}

float MapNavAgent::SetPlayerAngle(Vector3 target) const {
    const Vector3 direction = normalized(target - transform().position());
    const float angle = angleBetween(direction, Vector3::up());
    return direction.x > 0 ? angle : -angle;
}

bool MapNavAgent::SetDestination(Vector2 goal, ResultCallback callback, int depth, bool rocker) {
    isRocker = rocker;
    // A refusal leaves the path and the callback of the current trip in place.
    if (depth >= maxTries || squaredLength(goal - primeGoal) < sameGoalSquaredDistance) {
        return false;
    }
    // Stored before the first possible arrival, because finish calls it.
    reachedCallback = callback;
    primeGoal = goal;
    if (!map) {
        return false;
    }
    if (squaredLength(goal - position()) < stoppingDistance) {
        OnArrived();
        return true;
    }
    if (isRocker) {
        return steerTowards(goal);
    }
    if (PointIsValid(goal)) {
        return searchTowards(goal);
    }
    const Vector2 substitute = substituteFor(goal);
    if (!PointIsValid(substitute)) {
        OnArrived();
        // The handlers of that arrival may have destroyed the agent, which then has no next try.
        if (!isAlive()) {
            return false;
        }
    }
    // The substitute goes through the same checks as a goal. Depths 0, 1 and 2 are tried and depth
    // 3 is refused, which bounds the recursion. The joystick flag can be left out, since that mode
    // has returned above.
    return SetDestination(substitute, callback, depth + 1);
}

bool MapNavAgent::steerTowards(Vector2 goal) {
    if (!PointIsValid(position())) {
        return false;
    }
    // The line of sight is only asked for when the goal is walkable; otherwise the target is where
    // the wall stops the mover. A failure leaves the earlier way-points as they were.
    const bool inSight = PointIsValid(goal) && map->CheckLOS(position(), goal);
    const Vector2 target = inSight ? goal : map->FindWallPos(position(), goal, moverRadius);
    if (!PointIsValid(target)) {
        return false;
    }
    _EndSearchPath(target);
    return true;
}

bool MapNavAgent::searchTowards(Vector2 goal) {
    // Opens the request that SetPath closes. When both searches fail, the Stop inside OnArrived
    // withdraws it.
    ++requests;
    gpath.reset();
    if (!map->FindPath(gpath, position(), goal, moverRadius) &&
        !map->FindPath(gpath, position(), substituteFor(goal), moverRadius)) {
        OnArrived();
        return false;
    }
    SetPath(gpath.pathList);
    return true;
}

Vector2 MapNavAgent::substituteFor(Vector2 goal) const {
    const Vector2 nearGoal = map->GetCloserEdgeTargetPoint(position(), goal, true);
    return PointIsValid(nearGoal) ? nearGoal : map->GetCloserEdgeTargetPoint(position(), goal, false);
}

void MapNavAgent::_EndSearchPath(Vector2 target) {
    _activePath.clear();
    _activePath.add(target);
    OnNavigationStarted();
}

void MapNavAgent::SetPath(List<Vector2> path) {
    // No request is open, for example after Stop, so the path is dropped.
    if (requests == 0) {
        return;
    }
    --requests;
    if (path.isNullOrEmpty()) {
        OnInvalid();
        return;
    }
    setActivePath(std::move(path));
    // Copied after the setter has dropped a first point under the agent, so the start appears
    // once. At (0, 0), the path (0, 0), (2, 0), (2, 3) leaves two way-points and a route of three
    // points.
    activePath2 = _activePath.snapshot();
    activePath2.insert(0, position());
    OnNavigationStarted();
}

// Calls neither the callback nor an event. Resetting primeGoal lets the same goal be asked for
// again; otherwise it would be refused as a repeat.
void MapNavAgent::Stop() {
    _activePath.clear();
    requests = 0;
    velocity = {};
    primeGoal = position();
}

void MapNavAgent::finish(bool reached, const Event<>& event) {
    // Comes first, so that a destination given by the callback or a handler is not wiped out
    // afterwards.
    Stop();
    reachedCallback(reached);
    event();
}

void MapNavAgent::AddOpenGAgent(int type) {
    agentTypeDic.set(type, type);
    // Agents may be registered before their type is opened, and tryAdd keeps them.
    agentListDic.tryAdd(type, {});
}

void MapNavAgent::AddGAgent(Handle<Component> mono, int instId, float radius, int type) {
    // The speed is taken at registration, 1.75 for a maxSpeed of 3.5, and does not follow later
    // changes.
    AddGAgentWithFactor(std::move(mono), instId, radius, type, maxSpeed * 0.5f);
}

void MapNavAgent::AddGAgentWithFactor(Handle<Component> mono, int instId, float radius, int type, float factor) {
    // The same id within a type replaces the earlier agent; under another type it is a second
    // entry.
    agentListDic[type].set(instId, {std::move(mono), instId, radius, type, factor});
}

void MapNavAgent::RemoveGAgent(int instId) {
    for (auto& [type, agents] : agentListDic) {
        if (agents.remove(instId)) {
            return;
        }
    }
}

bool MapNavAgent::isInGAgents(Vector2 point) const {
    for (const auto& [type, agents] : agentListDic) {
        for (const auto& [id, agent] : agents) {
            if (agent.isAlive() && distance(agent.position(), point) < agent.radius + moverRadius) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace hollin
