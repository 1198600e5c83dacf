#pragma once

#include "base/event.h"
#include "base/quaternion.h"
#include "world/seek_path/adapters.h"

namespace hollin::Module::SeekPath {

class Path_RoleSeekPathAdapter;

/// The settings and the callbacks of one seeker.
class C_Parameter : public AnyObject {
public:
    float moveSpeed() const { return moveSpeed_; }

    /// The leg under way keeps its progress. Throws an ArgumentError unless the speed is above 0.
    void setMoveSpeed(float speed);

    std::weak_ptr<Path_RoleSeekPathAdapter> employer;
    float rotationSpeed = 10;
    bool isCanMove = true;
    float stopDistance = 0.2f;

    Event<> d_ReachedTarget;
    Event<Array<Vector3>, int> d_PathCalculationComplate;  ///< The path and the index of the leg that begins.
    Event<> d_RuningUpdateEvent;

private:
    float moveSpeed_ = 4;
};

/// Moves one role from corner to corner of a path, at a fixed speed. Its owner calls `S_Update` in each frame.
class Path_RoleSeekPathAdapter : public AnyObject {
public:
    /// The prototype of the seekers' agents.
    static inline std::shared_ptr<I_RoleSeekPathAgent> seekPathAgent;

    /// Throws a NullError while no prototype is installed.
    static std::shared_ptr<Path_RoleSeekPathAdapter> S_GetNewObj();

    void S_SetRoleRoot(Transform& role);

    /// Asks for a path from where the role stands and, with `canRun`, sets out on it.
    void S_StartSeekPath(Vector3 target, bool canRun);
    void S_GetPathCallback(Array<Vector3> path);

    /// A path of fewer than two points counts as walked.
    void S_StartRun(Array<Vector3> path);
    void S_StopRun() { o_isRuning = false; }
    void S_Update();

    /// The leg under way keeps its progress and takes `ratio` times as long.
    void S_SetSpeedRatio(float ratio);

    Vector3 S_GetWallReboundOffect(Vector3 start, Vector3 target, float safetyDistance, float speed) const;
    void S_Romove() const { o_agent->S_Romove(); }

    bool pathPending() const { return pathPending_; }
    bool IsRuning() const { return o_isRuning; }

    /// In a straight line.
    float remainingDistance() const;
    Vector3 TargetPoint() const;

    const std::shared_ptr<C_Parameter> parameter = std::make_shared<C_Parameter>();

private:
    void S_LoopJudge();
    void S_UpdateEvent();
    void turnRole();

    std::shared_ptr<I_RoleSeekPathAgent> o_agent;
    Handle<Transform> roleRoot;
    bool isCanRun = false;
    bool pathPending_ = false;
    bool o_isRuning = false;
    Array<Vector3> vectorPath;
    int stageIndex = 0;
    float stageStartTime = 0;
    float stageTotalTime = 0;
    Quaternion targetRotation;
};

}  // namespace hollin::Module::SeekPath
