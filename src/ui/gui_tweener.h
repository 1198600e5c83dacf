#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "base/event.h"
#include "engine/scene/scene_object.h"

namespace hollin {

class AnimationCurve;

enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

/// Moves one property of its object from a start value to an end value while it is enabled. One that plays once
/// disables itself at the end. These components are apart from the engine's tweens.
class GUITweener : public Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    /// The tween whose finished listeners are running. A tween that finishes meanwhile does not call its own.
    static inline Handle<GUITweener> current;

    Method method = Method::Linear;
    Style style = Style::Once;
    std::shared_ptr<AnimationCurve> animationCurve;  ///< Applied after the easing.
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;  ///< `Begin` reuses only the tweens of group 0.
    Event<> onFinished;

    GUITweener();

    /// The change of the factor per second; negative while it plays backward.
    float amountPerDelta();
    Direction direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }

    /// 0 at the start value and 1 at the end value.
    float tweenFactor() const { return mFactor; }
    void setTweenFactor(float factor) { mFactor = clamp01(factor); }

    /// Goes on from where it is, with one update at once.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();

    /// Back to where the present direction begins, and to the start of the delay.
    void ResetToBeginning();

    /// Applies the value that goes with a factor.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    /// The names from the root down to the object, joined by backslashes.
    static std::string GetHierarchy(Handle<SceneObject> object);

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    /// The object's `T` of group 0 or a new one, set to play once from its beginning. Absent when none can be added.
    template <class T>
    static Handle<T> restartOn(SceneObject& object, float duration) {
        for (const Handle<T>& tween : object.getComponents<T>()) {
            if (tween->tweenGroup == 0) {
                tween->restart(duration);
                return tween;
            }
        }
        const Handle<T> added = addTo(object, typeid(T)).template as<T>();
        if (added) {
            added->restart(duration);
        }
        return added;
    }

    void finishIfInstant();

private:
    static Handle<Component> addTo(SceneObject& object, const std::type_info& nativeType);

    void onStart() override { onUpdate(); }
    void onUpdate() override;
    void onDisable() override { mStarted = false; }

    void restart(float newDuration);
    void wrapFactor();
    void finish();
    float eased(float factor) const;

    bool mStarted = false;
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
};

/// What the tweens of one property share. `Self` has `value` and `setValue`.
template <class Self, class Value>
class GUITweenOf : public GUITweener {
public:
    Value from;
    Value to;

    /// Tweens the property from its present value. Without a positive duration the target is set at once.
    static Handle<Self> Begin(SceneObject& object, float duration, Value target) {
        return aim(restartOn<Self>(object, duration), target);
    }

    void SetStartToCurrentValue() override { from = self().value(); }
    void SetEndToCurrentValue() override { to = self().value(); }
    void SetCurrentValueToStart() { self().setValue(from); }
    void SetCurrentValueToEnd() { self().setValue(to); }

protected:
    explicit GUITweenOf(Value initial) : from(initial), to(initial) {}

    static Handle<Self> aim(Handle<Self> tween, Value target) {
        if (tween) {
            tween->SetStartToCurrentValue();
            tween->to = target;
            tween->finishIfInstant();
        }
        return tween;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace hollin
