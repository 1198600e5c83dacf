#include "ui/gui_tweener.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "engine/anim/animation_curve.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hollin {
namespace {

constexpr float instantRate = 1000;

std::shared_ptr<AnimationCurve> identityCurve() {
    return AnimationCurve::linear(0, 0, 1, 1);
}

float squared(float value) {
    return value * value;
}

float fractionOf(float value) {
    return value - std::floor(value);
}

float bounce(float x) {
    constexpr float steepness = 7.5625f;
    if (x < 0.363636f) {
        return steepness * squared(x);
    }
    if (x < 0.727272f) {
        return steepness * squared(x - 0.545454f) + 0.75f;
    }
    if (x < 0.90909f) {
        return steepness * squared(x - 0.818181f) + 0.9375f;
    }
    return steepness * squared(x - 0.9545454f) + 0.984375f;
}

float steeperAtEnd(float v) {
    return 1 - squared(1 - v);
}

float steeperAtBothEnds(float v) {
    const float fromMiddle = 2 * v - 1;
    return (fromMiddle >= 0 ? 1 : -1) * steeperAtEnd(std::abs(fromMiddle)) * 0.5f + 0.5f;
}

}  // namespace

GUITweener::GUITweener() : animationCurve(identityCurve()) {}

float GUITweener::amountPerDelta() {
    if (std::exchange(mDuration, duration) != duration) {
        mAmountPerDelta = std::copysign(duration > 0 ? 1 / duration : instantRate, mAmountPerDelta);
    }
    return mAmountPerDelta;
}

void GUITweener::Play(bool forward) {
    mAmountPerDelta = std::copysign(amountPerDelta(), forward ? 1.0f : -1.0f);
    setEnabled(true);
    onUpdate();
}

void GUITweener::Toggle() {
    mAmountPerDelta = mFactor > 0 ? -amountPerDelta() : std::abs(amountPerDelta());
    setEnabled(true);
}

void GUITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1 : 0;
    Sample(mFactor, false);
}

void GUITweener::Sample(float factor, bool isFinished) {
    const float v = eased(clamp01(factor));
    OnUpdate(animationCurve ? animationCurve->evaluate(v) : v, isFinished);
}

float GUITweener::eased(float factor) const {
    switch (method) {
        case Method::EaseIn: {
            const float v = 1 - std::sin(pi / 2 * (1 - factor));
            return steeperCurves ? squared(v) : v;
        }
        case Method::EaseOut: {
            const float v = std::sin(pi / 2 * factor);
            return steeperCurves ? steeperAtEnd(v) : v;
        }
        case Method::EaseInOut: {
            const float v = factor - std::sin(2 * pi * factor) / (2 * pi);
            return steeperCurves ? steeperAtBothEnds(v) : v;
        }
        case Method::BounceIn:
            return bounce(factor);
        case Method::BounceOut:
            return 1 - bounce(1 - factor);
        default:
            return factor;
    }
}

void GUITweener::onUpdate() {
    const float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!std::exchange(mStarted, true)) {
        mStartTime = now + delay;
    }
    if (now < mStartTime) {
        return;
    }
    mFactor += amountPerDelta() * (ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    wrapFactor();
    if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
        finish();
    } else {
        Sample(mFactor, false);
    }
}

void GUITweener::wrapFactor() {
    if (style == Style::Loop && mFactor > 1) {
        mFactor = fractionOf(mFactor);
    } else if (style == Style::PingPong && (mFactor > 1 || mFactor < 0)) {
        mFactor = mFactor > 1 ? 1 - fractionOf(mFactor) : fractionOf(-mFactor);
        mAmountPerDelta = -mAmountPerDelta;
    }
}

void GUITweener::finish() {
    mFactor = clamp01(mFactor);
    Sample(mFactor, true);
    if (!current) {
        current = this;
        const ScopeExit restore([] { current = nullptr; });
        // A listener that fails must not keep the tween finishing in every frame.
        runGuarded(onFinished);
    }
    // A listener may have reversed or reset the tween, which then runs on.
    const bool isAtEnd =
        duration == 0 || (mFactor == 1 && amountPerDelta() > 0) || (mFactor == 0 && amountPerDelta() < 0);
    if (isAtEnd && isAlive()) {
        setEnabled(false);
    }
}

void GUITweener::restart(float newDuration) {
    mStarted = false;
    duration = newDuration;
    mFactor = 0;
    mAmountPerDelta = std::abs(amountPerDelta());
    style = Style::Once;
    animationCurve = identityCurve();
    setEnabled(true);
}

void GUITweener::finishIfInstant() {
    if (duration <= 0) {
        Sample(1, true);
        setEnabled(false);
    }
}

Handle<Component> GUITweener::addTo(SceneObject& object, const std::type_info& nativeType) {
    const TypeInfo& type = describedType(nativeType);
    try {
        return object.addComponent(type);
    } catch (const Error&) {
        Log::error(concat("Unable to add ", type.name, " to ", GetHierarchy(&object)));
        return nullptr;
    }
}

std::string GUITweener::GetHierarchy(Handle<SceneObject> object) {
    if (!object) {
        return {};
    }
    return object->parent() ? GetHierarchy(object->parent()) + "\\" + object->name() : object->name();
}

}  // namespace hollin
