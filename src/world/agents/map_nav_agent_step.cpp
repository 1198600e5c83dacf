// What an agent does in each frame. None of it allocates.

#include "core/game_main.h"
#include "engine/host/clock.h"
#include "engine/scene/transform.h"
#include "world/agents/map_nav_agent.h"
#include "world/agents/steering.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

// About 0.032 units, for way-points before the last.
constexpr float waypointSquaredDistance = 0.001f;

}  // namespace

// Works out a candidate position, lets pulls and blockers have their say, and moves only at the
// end.
void MapNavAgent::onUpdate() {
    if (!map) {
        map = GMapData::curMapData;
        return;
    }
    if (pause) {
        return;
    }

    // A callback of the idle pull may let go of the map.
    const std::shared_ptr<GMapData> ground = map;
    Steering steering = beginStep(*ground);
    if (!hasPath() && !pullWhileIdle(steering)) {
        return;
    }
    if (arrivesAtBlocker(steering)) {
        OnArrived();
        GAgentInvalidCallback(false);
        return;
    }
    // An unwalkable candidate costs this frame's move but not the path, so the agent tries again
    // in the next frame.
    if (!ground->PointIsValid(steering.candidate)) {
        return;
    }

    setPosition(steering.candidate);
    if (rotateTransform) {
        turnModel(steering.approach);
    }
    // A pulled agent may have no path, and checkWaypoint reads the list's last point.
    if (hasPath()) {
        checkWaypoint();
    }
}

Steering MapNavAgent::beginStep(const GMapData& ground) {
    const Vector2 start = position();
    const Vector2 target = nextPoint();
    const Vector2 heading = target - start;
    const float deltaTime = Time::deltaTime();
    // An idle agent is its own next point, so its heading and velocity are zero and the candidate
    // stays at the start.
    velocity = nearlyEqual(heading, Vector2()) ? Vector2() : normalized(heading) * maxSpeed;

    Vector2 candidate = start + velocity * deltaTime;
    // Not positive once the candidate reaches or passes the target. From (0, 0) to (0.05, 0) at
    // speed 3.5, a frame of 0.02 s leads to (0.07, 0), which is pulled back to the target.
    // Joystick mode keeps the overshoot.
    const bool staysShort = dot(heading, target - candidate) > 0;
    if (!isRocker && !staysShort) {
        candidate = target;
    }
    return {.map = ground,
            .position = start,
            .nextPoint = target,
            .pointsLeft = _activePath.size(),
            .candidate = candidate,
            .approach = target - candidate,
            .deltaTime = deltaTime,
            .step = maxSpeed * deltaTime,
            .squash = deviation45};
}

/// Says whether the step goes on.
bool MapNavAgent::pullWhileIdle(Steering& steering) {
    const bool feelsPull = !ignoreGAgent && agentTypeDic.contains(GAgent::Pull);
    // ClearGAgent drops the lists but leaves the types open, so an open type may have none.
    const GAgents* pullers = feelsPull ? agentListDic.find(GAgent::Pull) : nullptr;
    if (!pullers || !steering.pullIdle(*pullers)) {
        Restrict();
        return false;
    }

    GAgentInvalidCallback(true);
    // A handler may have destroyed the agent, and the lines below read its members.
    if (!isAlive()) {
        return false;
    }
    // The handlers may have moved the agent or given it a path.
    steering.position = position();
    steering.nextPoint = nextPoint();
    steering.pointsLeft = _activePath.size();
    return true;
}

/// Runs the rules of the open types over the candidate, until one of them declares the agent arrived.
bool MapNavAgent::arrivesAtBlocker(Steering& steering) const {
    if (ignoreGAgent) {
        return false;
    }
    return std::ranges::any_of(agentTypeDic, [&](const auto& open) {
        const GAgents* agents = agentListDic.find(open.first);
        return agents && steering.avoid(open.first, *agents) == Steering::Outcome::Arrived;
    });
}

// Runs before the pull's callback, so map is still the one that onUpdate found.
void MapNavAgent::Restrict() {
    if (restrict && !PointIsValid(position())) {
        const Vector2 outside = map->GetCloserEdgePoint(position());
        // The edge point may itself be unwalkable, and then the agent stays where it is.
        if (PointIsValid(outside)) {
            setPosition(outside);
        }
    }
}

void MapNavAgent::turnModel(Vector2 approach) {
    Transform* role = GameMain::roleTrans.get();
    // The model is the role's first child, looked up again once the handle is empty.
    if (!modelTrans && role && role->childCount() > 0) {
        modelTrans = &role->child(0);
    }
    // On the way-point itself the way to it has no direction, so the rest of the step's approach
    // is used.
    const bool standsOnPoint = !isRocker && nearlyEqual(nextPoint(), position());
    const Vector2 look = standsOnPoint ? approach : normalized(nextPoint() - position());
    if (!role || !modelTrans || nearlyEqual(look, Vector2())) {
        return;
    }

    // Measured from the map's +y towards +x: (0, 1) gives 0 and (1, 0) gives 90.
    const float wantedYaw = std::atan2(look.x, look.y) * radiansToDegrees;
    const float yaw = modelTrans->localEulerAngles().y;
    role->setRotation(cameraProjRot());
    // Turns the shorter way by a share of the difference: from 350 to 10 at speed 9, a frame of
    // 0.02 s adds 0.18 * 20 = 3.6. The clamp keeps a long frame from turning past the wanted yaw.
    modelTrans->setLocalEulerAngles(
        {0, yaw + clamp01(Time::deltaTime() * rotateSpeed) * deltaAngle(yaw, wantedYaw), 0});
}

void MapNavAgent::checkWaypoint() {
    const Vector2 point = nextPoint();
    // The last point has the wider reach by default, 0.1 units against about 0.032.
    const bool isLast = nearlyEqual(point, _activePath[_activePath.size() - 1]);
    const bool isReached = squaredLength(position() - point) <= (isLast ? stoppingDistance : waypointSquaredDistance);
    if (!isReached) {
        return;
    }
    // Snaps onto the point, so the next leg starts exactly there and handlers are told that
    // position.
    setPosition(point);
    // Removed before any handler runs, so nextPoint already gives the following one.
    _activePath.removeAt(0);
    if (hasPath()) {
        OnNavigationPointReached(position());
    } else {
        OnArrived();
    }
}

}  // namespace hollin
