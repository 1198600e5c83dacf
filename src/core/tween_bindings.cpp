#include "binding/registry.h"
#include "core/tween_ext.h"
#include "engine/anim/animation_curve.h"
#include "engine/physics/rigidbody.h"

namespace hollin {
namespace {

template <auto rotate>
std::shared_ptr<Tween> ofBody(Rigidbody& body, float angle, float duration, RotateMode mode) {
    return rotate(body.transform(), angle, duration, mode);
}

/// A setter of `Tween` as a function that takes the tween first.
template <auto setter>
struct Setting;

template <class... Parameters, Tween& (Tween::*setter)(Parameters...)>
struct Setting<setter> {
    static Tween& apply(Tween& tween, Parameters... arguments) { return (tween.*setter)(arguments...); }
};

void describeRotations(ClassBuilder<TweenExt> type) {
    type.function<TweenExt::LocalRotateX>("LocalRotateX")
        .defaults(RotateMode::Fast)
        .function<TweenExt::LocalRotateY>("LocalRotateY")
        .defaults(RotateMode::Fast)
        .function<TweenExt::LocalRotateZ>("LocalRotateZ")
        .defaults(RotateMode::Fast)
        .function<TweenExt::RotateX>("RotateX")
        .defaults(RotateMode::Fast)
        .function<TweenExt::RotateY>("RotateY")
        .defaults(RotateMode::Fast)
        .function<TweenExt::RotateZ>("RotateZ")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableLocalRotateByX>("BlendableLocalRotateByX")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableLocalRotateByY>("BlendableLocalRotateByY")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableLocalRotateByZ>("BlendableLocalRotateByZ")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableRotateByX>("BlendableRotateByX")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableRotateByY>("BlendableRotateByY")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableRotateByZ>("BlendableRotateByZ")
        .defaults(RotateMode::Fast)
        .function<&ofBody<TweenExt::RotateX>>("RotateX")
        .defaults(RotateMode::Fast)
        .function<&ofBody<TweenExt::RotateY>>("RotateY")
        .defaults(RotateMode::Fast)
        .function<&ofBody<TweenExt::RotateZ>>("RotateZ")
        .defaults(RotateMode::Fast);
}

}  // namespace

void describeTweenExt(Registry& registry) {
    ClassBuilder<TweenExt> type = registry.statics<TweenExt>("TweenExt");
    describeRotations(type);
    type.function<&TweenExt::DoAround>("DoAround")
        .function<&TweenExt::CreateTimerTween>("CreateTimerTween")
        .function<&Setting<&Tween::setDelay>::apply>("SetDelay")
        .function<&Setting<&Tween::setAutoKill>::apply>("SetAutoKill")
        .defaults(true)
        .function<&Setting<&Tween::setEase>::apply>("SetEase")
        .defaults(Easing::usualOvershoot, 0)
        .function<&Setting<&Tween::setEaseCurve>::apply>("SetEase")
        .function<&Setting<&Tween::setId>::apply>("SetId")
        .function<&Setting<&Tween::setLoops>::apply>("SetLoops")
        .defaults(LoopType::Restart);
}

}  // namespace hollin
