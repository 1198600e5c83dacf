#pragma once

#include <memory>

#include "base/sequences.h"
#include "engine/scene/transform.h"

// Two ways to move an object along points, a step per frame. Both keep themselves alive while they play, share the
// caller's arrays, and carry lerp values that the motion does not use. A play with a missing or empty array, or with
// arrays of different lengths, is logged and changes nothing.

namespace hollin {

/// What the two have in common: the object, and the number that tells the current play from earlier ones.
class PathPlayer : public AnyObject {
public:
    /// The object stays where it is, and the end event does not fire. A play also ends so when its object is destroyed.
    void S_Stop() { ++o_PathId; }

    int o_PathId = 0;

protected:
    static bool isPlayable(const Array<Vector3>& points, const Array<float>& speeds, const Array<float>& lerps);
    static Array<float> onePerPoint(const Array<Vector3>& points, float value);
    static float frameTime();

    int beginPlay();

    /// `speed`, lowered so that the way to the point takes at least `frames` frames.
    float slowedSpeed(Vector3 targetPoint, float speed, float deltaTime, float frames) const;

    Handle<Transform> root;
    Vector3 currentStateStartPosi;
    float currentStateDistance = 0;
};

/// Turns gradually towards each point, and slows down in turns.
class C_PathAnimction final : public PathPlayer {
public:
    /// With an `offsetObj`, the points move along with that object.
    C_PathAnimction(Handle<Transform> root, Handle<Component> mono, Handle<Transform> offsetObj);

    const Handle<Transform>& Root() const { return root; }

    /// Each point is overwritten with the place at which it was reached.
    void S_Play(Array<Vector3> targetPointArr, float speed, float lerp);
    void S_Play(Array<Vector3> targetPointArr, Array<float> speedArr, Array<float> lerpArr);

    /// Below 1 for a leg that would take less than 0.15 seconds.
    static float S_ModifySpeedScale(float currentStateDistance, float currentSpeed);
    float S_ModifySpeed(Vector3 targetPoint, float speed, float deltaTime) const;

    Action d_AnimEndEvent;

private:
    Routine follow(int pathId, Array<Vector3> points, Array<float> speeds);

    /// Gives the speed scale that the turn allowed.
    float steerTowards(Vector3 target, float speed);

    Handle<Component> mono;
    Handle<Transform> offsetObj;
    Vector3 offsetObjOriginPosi;
};

/// Swings from the direction of one leg into that of the next, and passes exactly through each point.
class C_PathAnimction2 final : public PathPlayer {
public:
    using Targets = Array<Handle<Transform>>;

    void S_Init(Handle<Transform> object) { root = std::move(object); }

    /// Only the first form looks at `targets`. The speeds of short legs are lowered in the caller's array.
    void S_Play(Targets targets, float speed);
    void S_Play(Targets targets, Array<Vector3> targetPoints, float speed, float lerp);
    void S_Play(Targets targets, Array<Vector3> targetPoints, Array<float> speeds, Array<float> lerps);

    float S_ModifySpeed(Vector3 targetPoint, float speed, float deltaTime) const;

    Callback<void(C_PathAnimction2&)> d_EndEvent;

private:
    Routine follow(int pathId, Array<Vector3> points, Array<float> speeds);
    void beginLeg(Vector3 start, Vector3 target);
    void steer(float speed);

    Vector3 frontStateVect;
    Vector3 currentStateVect;
};

class C_Extend_路径动画3 {
public:
    /// Makes a `C_PathAnimction` on the shared host and plays it.
    static std::shared_ptr<C_PathAnimction> S_PathAnimction(Transform& root, Array<Vector3> targetArr, int speed,
                                                            float lerp, Handle<Transform> offsetObj);
};

}  // namespace hollin
