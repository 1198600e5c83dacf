/*
 * Moves an object along a list of points, one step per frame, in a coroutine that every accepted
 * play starts. A play checks its arrays, sets up the first leg and takes a fresh number; the
 * coroutine compares that number after each wait, so a newer play or a stop ends it at its next
 * frame. The leg's start and length are fields shared between plays, and both ways of steering
 * derive their progress from them. The end event fires only after the last point.
 */
#include "util/path_animation.h"

#include "base/format.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "util/tools.h"

namespace hollin {
namespace {

constexpr int lastPathId = 1'000'000;
constexpr float longestFrameTime = 0.04f;

/// A point counts as reached when it is no farther away than this many steps.
constexpr float arrivalSteps = 1.5f;

}  // namespace

bool PathPlayer::isPlayable(const Array<Vector3>& points, const Array<float>& speeds, const Array<float>& lerps) {
    if (points.isNullOrEmpty() || !speeds || !lerps) {
        Log::error("Error-数组不能为null-----");
        return false;
    }
    if (speeds.size() != points.size() || lerps.size() != points.size()) {
        Log::error("Error-长度不相等-----");
        return false;
    }
    return true;
}

Array<float> PathPlayer::onePerPoint(const Array<Vector3>& points, float value) {
    return std::vector<float>(points ? points.size() : 0, value);
}

// A hitch of 0.5 seconds counts as 0.04, so at speed 5 the object steps 0.2 instead of 2.5, which
// could carry it far past its point.
float PathPlayer::frameTime() {
    return clamp(Time::deltaTime(), 0.02f, longestFrameTime);
}

int PathPlayer::beginPlay() {
    o_PathId = o_PathId < lastPathId ? o_PathId + 1 : 0;
    return o_PathId;
}

// At full speed, a gap of 1 with speed 10, deltaTime 0.04 and 5 frames compares with a way of 2,
// so the ratio is 0.5 and the result 5. A gap of 0 gives speed 0.
float PathPlayer::slowedSpeed(Vector3 targetPoint, float speed, float deltaTime, float frames) const {
    const float gap = distance(root->position(), targetPoint);
    const float ratio = gap / (speed * deltaTime * frames);
    Log::error(formatText("----------------------------------{0}-----{1}-----{2}", gap, speed * deltaTime, ratio));
    return ratio < 1 ? ratio * speed : speed;
}

C_PathAnimction::C_PathAnimction(Handle<Transform> root, Handle<Component> mono, Handle<Transform> offsetObj)
    : mono(std::move(mono)), offsetObj(std::move(offsetObj)) {
    this->root = std::move(root);
}

void C_PathAnimction::S_Play(Array<Vector3> targetPointArr, float speed, float lerp) {
    S_Play(targetPointArr, onePerPoint(targetPointArr, speed), onePerPoint(targetPointArr, lerp));
}

void C_PathAnimction::S_Play(Array<Vector3> targetPointArr, Array<float> speedArr, Array<float> lerpArr) {
    if (!isPlayable(targetPointArr, speedArr, lerpArr)) {
        return;
    }
    if (offsetObj) {
        offsetObjOriginPosi = offsetObj->position();
    }
    root->lookAt(targetPointArr[0]);
    currentStateStartPosi = root->position();
    currentStateDistance = distance(currentStateStartPosi, targetPointArr[0]);
    // beginPlay changes the number, so the routine of an earlier play ends when it next wakes. The
    // leg must be measured by now, since follow takes its first speed scale from it.
    mono->startRoutine(follow(beginPlay(), targetPointArr, speedArr));
}

float C_PathAnimction::S_ModifySpeedScale(float currentStateDistance, float currentSpeed) {
    // A leg of 0.3 at speed 4 is shorter than 0.6 and gives 0.5. At speed 0 nothing is shorter, so
    // there is no division by zero.
    const float shortLeg = currentSpeed * 0.15f;
    return currentStateDistance < shortLeg ? currentStateDistance / shortLeg : 1;
}

float C_PathAnimction::S_ModifySpeed(Vector3 targetPoint, float speed, float deltaTime) const {
    return slowedSpeed(targetPoint, speed, deltaTime, 5);
}

Routine C_PathAnimction::follow(int pathId, Array<Vector3> points, Array<float> speeds) {
    float speedScale = S_ModifySpeedScale(currentStateDistance, speeds[0]);
    for (int index = 0; index < points.size();) {
        co_await nextFrame();
        // Checked right after the wait and before any field is used: meanwhile the object may be
        // gone, or a newer play may own the leg's fields.
        if (pathId != o_PathId || !root) {
            co_return;
        }
        // offsetObjOriginPosi was taken when the play began, so only what the object has moved
        // since then shifts the point.
        const Vector3 target = points[index] + (offsetObj ? offsetObj->position() - offsetObjOriginPosi : Vector3());
        if (distance(root->position(), target) > speedScale * frameTime() * speeds[index] * arrivalSteps) {
            speedScale = steerTowards(target, speeds[index]);
            continue;
        }
        currentStateStartPosi = target;
        points[index] = target;
        if (++index < points.size()) {
            currentStateDistance = distance(target, points[index]);
            speedScale = S_ModifySpeedScale(currentStateDistance, speeds[index]);
        }
    }
    d_AnimEndEvent();
}

float C_PathAnimction::steerTowards(Vector3 target, float speed) {
    const Quaternion before = root->rotation();
    const float covered = distance(root->position(), currentStateStartPosi);
    const float progress = currentStateDistance > 0 ? covered / currentStateDistance : 1;
    root->lookAt(target);
    // The extra 0.1 starts the turn on a leg's first step, when nothing is covered yet and
    // progress is 0.
    root->setRotation(lerp(before, root->rotation(), progress + 0.1f));

    const float turn = angleBetween(before, root->rotation());
    const float squaredLeg = currentStateDistance * currentStateDistance;
    // Short legs brake harder in a turn: a turn of 7 on a leg of 2 gives 7 / 14 = 0.5, on a leg of
    // 10 it gives 103 / 110, about 0.94.
    const float speedScale = clamp((squaredLeg + 3) / (turn + squaredLeg + 3), 0.01f, 1.0f);
    root->translate({0, 0, speed * frameTime() * speedScale});
    return speedScale;
}

void C_PathAnimction2::S_Play(Targets targets, float speed) {
    std::vector<Vector3> points;
    for (int i = 0; targets && i < targets.size(); ++i) {
        points.push_back(targets[i]->position());
    }
    S_Play(targets, std::move(points), speed, 0.5f);
}

void C_PathAnimction2::S_Play(Targets targets, Array<Vector3> targetPoints, float speed, float lerp) {
    S_Play(targets, targetPoints, onePerPoint(targetPoints, speed), onePerPoint(targetPoints, lerp));
}

void C_PathAnimction2::S_Play(Targets, Array<Vector3> targetPoints, Array<float> speeds, Array<float> lerps) {
    if (!isPlayable(targetPoints, speeds, lerps)) {
        return;
    }
    // Forgets the last leg of an earlier play, so beginLeg aims straight at the first point.
    currentStateVect = {};
    beginLeg(root->position(), targetPoints[0]);
    speeds[0] = S_ModifySpeed(targetPoints[0], speeds[0], longestFrameTime);
    Tools_Mono::mono()->startRoutine(follow(beginPlay(), targetPoints, speeds));
}

float C_PathAnimction2::S_ModifySpeed(Vector3 targetPoint, float speed, float deltaTime) const {
    return slowedSpeed(targetPoint, speed, deltaTime, 10);
}

Routine C_PathAnimction2::follow(int pathId, Array<Vector3> points, Array<float> speeds) {
    float gap = 0;
    for (int index = 0; index < points.size();) {
        co_await nextFrame();
        if (pathId != o_PathId || !root) {
            co_return;
        }
        const Vector3 target = points[index];
        gap = distance(root->position(), target);
        if (gap > frameTime() * speeds[index] * arrivalSteps) {
            steer(speeds[index]);
            continue;
        }
        Log::error(
            formatText("--------{0}-----{1}-----{2}---{3}", speeds[index], root->position(), index, frameTime()));
        // Has to come before S_ModifySpeed, which measures the next leg from where the object
        // stands.
        root->setPosition(target);
        if (++index < points.size()) {
            speeds[index] = S_ModifySpeed(points[index], speeds[index], frameTime());
            beginLeg(target, points[index]);
        }
    }
    Log::info(concat("到达目标点--distance==", gap, "___", frameTime()));
    d_EndEvent(*this);
}

void C_PathAnimction2::beginLeg(Vector3 start, Vector3 target) {
    // Blending from no direction, or from one more than a right angle off, brings the look point onto the object
    // itself, which would then never leave the spot.
    const Vector3 leg = target - start;
    const bool canBlend = !nearlyEqual(currentStateVect, Vector3()) && dot(currentStateVect, leg) >= 0;
    // Without blending both directions equal the leg, and steer then looks at the target itself at
    // any progress. The previous leg is needed here, so currentStateVect is overwritten only
    // afterwards.
    frontStateVect = canBlend ? currentStateVect : leg;
    currentStateVect = leg;
    currentStateStartPosi = start;
    currentStateDistance = length(leg);
}

void C_PathAnimction2::steer(float speed) {
    const float covered = distance(root->position(), currentStateStartPosi);
    const float t = currentStateDistance > 0 ? covered / currentStateDistance : 1;
    const Quaternion before = root->rotation();
    // After a leg of (0, 0, 4), a quarter of the way along a leg of (4, 0, 0), the look point is
    // the start plus (1, 0, 3); at the end it is the target.
    root->lookAt(currentStateStartPosi + currentStateVect * t + frontStateVect * (1 - t));

    const float turn = angleBetween(before, root->rotation());
    const float speedScale = 10 / (turn * turn + 10);
    Log::info(formatText("--------{0}----{1}------{2}---------", root->eulerAngles(), speedScale, turn));
    root->translate({0, 0, speed * frameTime() * speedScale});
}

std::shared_ptr<C_PathAnimction> C_Extend_路径动画3::S_PathAnimction(Transform& root, Array<Vector3> targetArr,
                                                                     int speed, float lerp,
                                                                     Handle<Transform> offsetObj) {
    // follow waits a frame before its first step, so the caller can still set the end event on the
    // returned object.
    const auto animation = std::make_shared<C_PathAnimction>(&root, Tools_Mono::mono(), std::move(offsetObj));
    animation->S_Play(std::move(targetArr), static_cast<float>(speed), lerp);
    return animation;
}

}  // namespace hollin
