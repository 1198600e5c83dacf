#pragma once

#include "base/any.h"
#include "base/callback.h"
#include "engine/anim/ease.h"
#include "engine/scene/object.h"

namespace hollin {

class AnimationCurve;

enum class LoopType {
    Restart,
    Yoyo,         ///< Every second loop runs backwards.
    Incremental,  ///< Each loop goes on from where the last ended.
};

/// A change over time, which runs by itself after the updates and routines of each frame. Unless told otherwise it
/// eases out-quad, follows the time scale, and is killed when it completes. It is killed with its target too, without
/// completing. A killed tween ignores every call. The setters chain.
class Tween final : public AnyObject {
public:
    /// Takes the eased share of the way: 0 at the start and 1 at the end, or beyond them.
    using Motion = Callback<void(float share)>;

    /// Runs once, when the delay is over, to note where things stand.
    using MotionMaker = Callback<Motion()>;

    /// Without a target it runs until it completes or is killed.
    static std::shared_ptr<Tween> start(Handle<Object> target, float duration, MotionMaker makeMotion);

    /// Hands `setter` the values from `from` to `to`.
    static std::shared_ptr<Tween> ofFloat(float from, float to, float duration, Callback<void(float)> setter,
                                          Handle<Object> target = nullptr);

    /// Moves nothing, and serves for its callbacks.
    static std::shared_ptr<Tween> timer(float duration, Handle<Object> target = nullptr);

    /// Kills the tweens that have this target or id, and gives their number.
    static int killAll(const Any& targetOrId, bool completeFirst = false);

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease, float overshootOrAmplitude = Easing::usualOvershoot, float period = 0);

    /// The curve is stretched so that its last key falls on the end.
    Tween& setEaseCurve(std::shared_ptr<AnimationCurve> curve);

    /// A negative count is endless.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& setAutoKill(bool autoKill = true);
    Tween& setId(Any id);
    Tween& setIgnoresTimeScale(bool ignores);

    /// Each replaces the earlier callback. An error in one is logged, and the tween goes on.
    Tween& onUpdate(Action action);
    Tween& onStepComplete(Action action);
    Tween& onComplete(Action action);

    bool isActive() const;
    bool isPlaying() const { return isActive() && !paused_ && !completed_; }
    bool isComplete() const { return completed_; }

    void play() { paused_ = false; }
    void pause() { paused_ = true; }

    /// From the same start values, after the delay.
    void restart();

    /// Jumps to the end. An endless tween has none, and goes on.
    void complete();
    void kill(bool completeFirst = false);

private:
    struct Running;

    Tween& setCallback(Action& slot, Action action);
    void advance();
    void goTo(double loopsRun);
    float shareAt(double loopsRun) const;
    float eased(float t) const;

    Handle<Object> target_;
    Any id_;
    MotionMaker makeMotion_;
    Motion motion_;
    Easing easing_;
    std::shared_ptr<AnimationCurve> curve_;
    Action onUpdate_;
    Action onStepComplete_;
    Action onComplete_;
    double elapsed_ = 0;
    double loopsDone_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true;
    bool ignoresTimeScale_ = false;
    bool paused_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

}  // namespace hollin
