/*
 * Walks a role along a path by the clock: each leg has a start time and a duration, and the role's
 * position is interpolated from the share of it that has passed. A request goes to the agent,
 * whose answer comes back during the same call through `S_GetPathCallback` to `S_StartRun`. From
 * then on `S_Update` moves the role, and `S_LoopJudge` sets up each leg or ends the run. The role
 * has to be set before a path is requested.
 */
#include "world/seek_path/role_seeker.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/transform.h"

namespace hollin::Module::SeekPath {

void C_Parameter::setMoveSpeed(float speed) {
    // Written as a negation so that a speed that is not a number is refused too.
    if (!(speed > 0)) {
        throw ArgumentError("moveSpeed must be above 0");
    }
    // Has to precede the assignment, since the ratio needs the old speed. Going from 4 to 8 gives
    // 0.5, so the leg takes half as long.
    if (const auto seeker = employer.lock()) {
        seeker->S_SetSpeedRatio(moveSpeed_ / speed);
    }
    moveSpeed_ = speed;
}

std::shared_ptr<Path_RoleSeekPathAdapter> Path_RoleSeekPathAdapter::S_GetNewObj() {
    const auto seeker = std::make_shared<Path_RoleSeekPathAdapter>();
    seeker->parameter->employer = seeker;
    seeker->o_agent = required(seekPathAgent, "the prototype agent").S_GetNewObj();
    // The seeker owns the agent, which keeps this callback; a shared pointer in it would close a
    // cycle and keep both alive.
    seeker->o_agent->S_GetPathCallback([weak = std::weak_ptr(seeker)](Array<Vector3> path) {
        if (const auto self = weak.lock()) {
            self->S_GetPathCallback(std::move(path));
        }
    });
    return seeker;
}

void Path_RoleSeekPathAdapter::S_SetRoleRoot(Transform& role) {
    roleRoot = &role;
    o_agent->S_SetRoleRoot(role);
}

void Path_RoleSeekPathAdapter::S_StartSeekPath(Vector3 target, bool canRun) {
    if (!parameter->isCanMove || pathPending_) {
        return;
    }
    // Set before the agent is asked, because its answer arrives within that call and reads this
    // flag.
    isCanRun = canRun;
    pathPending_ = true;
    // An agent that finds nothing gives no answer, and the next request must not wait for one.
    const ScopeExit stopWaiting([this] { pathPending_ = false; });
    o_agent->S_StartSeekPath(roleRoot->position(), target);
}

void Path_RoleSeekPathAdapter::S_GetPathCallback(Array<Vector3> path) {
    // Cleared before the run starts, so that a handler called from there can already ask for
    // another path.
    pathPending_ = false;
    if (isCanRun) {
        S_StartRun(std::move(path));
    }
}

void Path_RoleSeekPathAdapter::S_StartRun(Array<Vector3> path) {
    pathPending_ = false;
    if (!path || path.size() < 2) {
        parameter->d_ReachedTarget();
        return;
    }
    vectorPath = path;
    stageIndex = 0;
    S_LoopJudge();
    // With at least two points `S_LoopJudge` has just set up a first leg and cannot have ended the
    // run.
    o_isRuning = true;
    parameter->d_PathCalculationComplate(path, 0);
}

void Path_RoleSeekPathAdapter::S_LoopJudge() {
    // Three points make two legs, 0 and 1; index 2 is the last point and ends the run.
    if (stageIndex + 1 >= vectorPath.size()) {
        o_isRuning = false;
        parameter->d_ReachedTarget();
        return;
    }
    const Vector3 next = vectorPath[stageIndex + 1];
    stageStartTime = Time::time();
    stageTotalTime = distance(vectorPath[stageIndex], next) / parameter->moveSpeed();
    targetRotation = Quaternion::lookRotation(next - roleRoot->position());
}

void Path_RoleSeekPathAdapter::S_Update() {
    if (o_isRuning && parameter->isCanMove) {
        S_UpdateEvent();
    }
}

void Path_RoleSeekPathAdapter::S_UpdateEvent() {
    const float elapsed = Time::time() - stageStartTime;
    const bool isLastLeg = stageIndex + 2 == vectorPath.size();
    // A leg without length has a duration of 0 and ends here, before the division below. Only the
    // last leg may end early, within the stop distance.
    if (elapsed >= stageTotalTime || (isLastLeg && remainingDistance() < parameter->stopDistance)) {
        ++stageIndex;
        S_LoopJudge();
        parameter->d_PathCalculationComplate(vectorPath, stageIndex);
    } else {
        roleRoot->setPosition(lerp(vectorPath[stageIndex], vectorPath[stageIndex + 1], elapsed / stageTotalTime));
        turnRole();
    }

    try {
        parameter->d_RuningUpdateEvent();
    } catch (const std::exception& error) {
        Log::error(formatText("路线。错误_{0}__{1}", error.what(), stackOf(error)));
    }
}

void Path_RoleSeekPathAdapter::turnRole() {
    constexpr float snapAngle = 5;
    const Quaternion rotation = roleRoot->rotation();
    const bool isFarOff = angleBetween(rotation, targetRotation) > snapAngle;
    const float blend = Time::deltaTime() * parameter->rotationSpeed;
    // Blending covers just a part of the remaining turn per frame, so the last few degrees are set
    // outright.
    roleRoot->setRotation(isFarOff ? lerp(rotation, targetRotation, blend) : targetRotation);
}

void Path_RoleSeekPathAdapter::S_SetSpeedRatio(float ratio) {
    // Scales the time passed and the duration alike: 1 of 2 seconds at a ratio of 0.5 becomes 0.5
    // of 1, still halfway.
    stageStartTime = Time::time() - (Time::time() - stageStartTime) * ratio;
    stageTotalTime *= ratio;
}

Vector3 Path_RoleSeekPathAdapter::S_GetWallReboundOffect(Vector3 start, Vector3 target, float safetyDistance,
                                                         float speed) const {
    return o_agent->S_GetWallReboundOffect(start, target, safetyDistance, speed);
}

float Path_RoleSeekPathAdapter::remainingDistance() const {
    return vectorPath ? distance(roleRoot->position(), TargetPoint()) : 0;
}

Vector3 Path_RoleSeekPathAdapter::TargetPoint() const {
    return vectorPath ? vectorPath[vectorPath.size() - 1] : roleRoot->position();
}

}  // namespace hollin::Module::SeekPath
