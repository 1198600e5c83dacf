/*
 * Steps the started tweens once a frame from one process-wide list. advance turns the time past
 * the delay into a count of loops run, fractions included, and hands it to goTo; shareAt and eased
 * make it the share that the motion gets, and then the callbacks run. Callbacks may start, kill or
 * restart tweens, so a kill only marks and empties the tween, and the list is cleaned after the
 * stepping.
 */
#include "engine/anim/tween.h"

#include "base/maths.h"
#include "base/process_wide.h"
#include "engine/anim/animation_curve.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

/// Frame times are rounded, and without this sixty sixtieths of a second could fall short of one.
constexpr double timeTolerance = 1e-6;

}  // namespace

struct Tween::Running {
    Running() {
        FrameLoop::at(Phase::Tweens).add([this] { advanceAll(); });
        FrameLoop::atShutDown([this] { tweens.clear(); });
    }

    /// A tween that a callback starts makes its first step in the next frame.
    void advanceAll() {
        // Indexes rather than iterators, as a callback may start a tween and make the vector move
        // its elements.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            tweens[i]->advance();
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->killed_; });
    }

    std::vector<std::shared_ptr<Tween>> tweens;
};

std::shared_ptr<Tween> Tween::start(Handle<Object> target, float duration, MotionMaker makeMotion) {
    const auto tween = std::make_shared<Tween>();
    tween->target_ = std::move(target);
    tween->duration_ = duration;
    tween->makeMotion_ = std::move(makeMotion);
    processWide<Running>().tweens.push_back(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::ofFloat(float from, float to, float duration, Callback<void(float)> setter,
                                      Handle<Object> target) {
    const Motion motion = [=](float share) { setter(std::lerp(from, to, share)); };
    return start(std::move(target), duration, [motion] { return motion; });
}

std::shared_ptr<Tween> Tween::timer(float duration, Handle<Object> target) {
    return start(std::move(target), duration, nullptr);
}

int Tween::killAll(const Any& targetOrId, bool completeFirst) {
    int count = 0;
    // Goes over a copy, because completing a tween runs callbacks that may start others. An absent
    // argument matches nothing, not the tweens without an id or target.
    for (const auto& tween : std::vector(processWide<Running>().tweens)) {
        const bool matches = tween->id_ == targetOrId || Any(tween->target_) == targetOrId;
        if (matches && !targetOrId.isAbsent() && tween->isActive()) {
            tween->kill(completeFirst);
            ++count;
        }
    }
    return count;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    easing_ = {easeOf(static_cast<int>(ease)), overshootOrAmplitude, period};
    // eased prefers a curve that has keys, so it must go for the ease to count.
    curve_ = nullptr;
    return *this;
}

Tween& Tween::setEaseCurve(std::shared_ptr<AnimationCurve> curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::setId(Any id) {
    id_ = killed_ ? Any() : std::move(id);
    return *this;
}

Tween& Tween::setIgnoresTimeScale(bool ignores) {
    ignoresTimeScale_ = ignores;
    return *this;
}

Tween& Tween::onUpdate(Action action) {
    return setCallback(onUpdate_, std::move(action));
}

Tween& Tween::onStepComplete(Action action) {
    return setCallback(onStepComplete_, std::move(action));
}

Tween& Tween::onComplete(Action action) {
    return setCallback(onComplete_, std::move(action));
}

Tween& Tween::setCallback(Action& slot, Action action) {
    if (!killed_) {
        slot = std::move(action);
    }
    return *this;
}

bool Tween::isActive() const {
    // An identity without a live object means that the target was destroyed; a tween started
    // without a target stays active.
    const bool targetIsGone = target_.identity() && !target_;
    return !killed_ && !targetIsGone;
}

// motion_ is kept, and with it the start values. elapsed_ includes the delay, so that runs again
// too. killed_ stays: a killed tween does not come back.
void Tween::restart() {
    elapsed_ = 0;
    loopsDone_ = 0;
    paused_ = false;
    completed_ = false;
}

void Tween::complete() {
    if (isActive() && !completed_ && loops_ > 0) {
        const auto pinned = sharedOf(*this);
        goTo(loops_);
    }
}

void Tween::kill(bool completeFirst) {
    // Callbacks and cleared captures may let go of the last other owner, so the tween holds itself
    // until the end.
    const auto pinned = sharedOf(*this);
    if (completeFirst) {
        complete();
    }
    killed_ = true;
    // The callbacks often hold the tween in turn.
    makeMotion_ = nullptr;
    motion_ = nullptr;
    onUpdate_ = onStepComplete_ = onComplete_ = nullptr;
    id_ = nullptr;
}

void Tween::advance() {
    if (!isActive()) {
        kill();
    }
    if (!isPlaying()) {
        return;
    }
    elapsed_ += ignoresTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double moved = std::max(0.0, elapsed_ - delay_);
    if (elapsed_ < delay_) {
        return;
    }
    // With no length to divide by, a tween with a loop count ends at once, and an endless one runs
    // one loop a frame.
    if (!(duration_ > 0)) {
        goTo(loops_ > 0 ? loops_ : loopsDone_ + 1);
        return;
    }
    // With a duration of 1, a time of 0.9999995 already counts as the end. Going to loops_ itself
    // makes the last share exact and drops any time run over.
    const bool reachesEnd = loops_ > 0 && (moved + timeTolerance) / duration_ >= loops_;
    goTo(reachesEnd ? loops_ : moved / duration_);
}

void Tween::goTo(double loopsRun) {
    // A long frame may end several loops, as from 0.9 to 2.1, yet onStepComplete_ runs once.
    const bool endsALoop = std::exchange(loopsDone_, std::floor(loopsRun)) < std::floor(loopsRun);
    const bool ends = loops_ > 0 && loopsRun >= loops_;
    completed_ = ends;
    try {
        if (makeMotion_) {
            motion_ = std::exchange(makeMotion_, nullptr)();
        }
        motion_(shareAt(loopsRun));
    } catch (const std::exception& error) {
        // It would fail again in every frame.
        Log::exception(error);
        kill();
    }
    runGuarded(onUpdate_);
    if (endsALoop) {
        runGuarded(onStepComplete_);
    }
    if (ends) {
        runGuarded(onComplete_);
    }
    // A callback may have restarted it.
    if (completed_ && autoKill_) {
        kill();
    }
}

// At 2.25 loops run, loop is 2 and t is 0.25, and Incremental gives 2 plus the eased 0.25. At
// exactly 2, loop is 1 and t is 1: Restart rests at its end, but Yoyo, whose odd loops run
// backwards, at its start.
float Tween::shareAt(double loopsRun) const {
    // The moment between two loops is the end of the earlier.
    const double loop = std::max(0.0, std::ceil(loopsRun) - 1);
    const auto t = static_cast<float>(loopsRun - loop);
    switch (loopType_) {
        case LoopType::Yoyo:
            return eased(std::fmod(loop, 2) == 0 ? t : 1 - t);
        case LoopType::Incremental:
            return static_cast<float>(loop) + eased(t);
        default:
            return eased(t);
    }
}

// With the last key at 2, t = 0.5 reads the curve at 1. A curve without keys has no last one, so
// easing_ serves instead.
float Tween::eased(float t) const {
    return curve_ && !curve_->keys().empty() ? curve_->evaluate(t * curve_->keys().back().time) : easing_.at(t);
}

}  // namespace hollin
