/*
 * Registers the rotation tweens, the orbit, the timer and the setters of Tween as static functions
 * of one script class. Rotations taken from TweenExt are bound directly for nodes and through a
 * small adapter for physics bodies. Setters, which are member functions, pass through a second
 * adapter that turns the tween into the first argument.
 */
#include "binding/registry.h"
#include "core/tween_ext.h"
#include "engine/anim/animation_curve.h"
#include "engine/physics/rigidbody.h"

namespace hollin {
namespace {

// The rotation is a template argument, so each instance is a plain function whose address can be
// bound without any captured state. The tween runs on the body's transform.
template <auto rotate>
std::shared_ptr<Tween> ofBody(Rigidbody& body, float angle, float duration, RotateMode mode) {
    return rotate(body.transform(), angle, duration, mode);
}

/// A setter of `Tween` as a function that takes the tween first.
template <auto setter>
struct Setting;

// This specialization takes the setter's type apart to recover its parameter list. It matches only
// non-const members that return Tween&; a setter of any other shape finds the undefined primary
// template and does not compile.
template <class... Parameters, Tween& (Tween::*setter)(Parameters...)>
struct Setting<setter> {
    // The setter's own result is passed on, so that a script can chain the next setting on it.
    static Tween& apply(Tween& tween, Parameters... arguments) { return (tween.*setter)(arguments...); }
};

void describeRotations(ClassBuilder<TweenExt> type) {
    // The rotations are constants that already hold function pointers, so they are bound without
    // "&", unlike the functions further down. A call to defaults belongs to the function just
    // before it. RotateX, RotateY and RotateZ are each registered twice, and the type of the first
    // argument, node or body, tells the two apart.
    type.function<TweenExt::LocalRotateX>("LocalRotateX", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::LocalRotateY>("LocalRotateY", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::LocalRotateZ>("LocalRotateZ", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::RotateX>("RotateX", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::RotateY>("RotateY", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::RotateZ>("RotateZ", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableLocalRotateByX>("BlendableLocalRotateByX", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableLocalRotateByY>("BlendableLocalRotateByY", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableLocalRotateByZ>("BlendableLocalRotateByZ", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableRotateByX>("BlendableRotateByX", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableRotateByY>("BlendableRotateByY", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<TweenExt::BlendableRotateByZ>("BlendableRotateByZ", "node, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<&ofBody<TweenExt::RotateX>>("RotateX", "body, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<&ofBody<TweenExt::RotateY>>("RotateY", "body, angle, duration, mode")
        .defaults(RotateMode::Fast)
        .function<&ofBody<TweenExt::RotateZ>>("RotateZ", "body, angle, duration, mode")
        .defaults(RotateMode::Fast);
}

}  // namespace

void describeTweenExt(Registry& registry) {
    ClassBuilder<TweenExt> type = registry.statics<TweenExt>("TweenExt");
    describeRotations(type);
    // Defaults fill the last parameters: the two values after the first SetEase stand for
    // overshootOrAmplitude and period, so tween and ease must still be given. The second SetEase
    // takes a curve instead of an ease and has no defaults.
    type.function<&TweenExt::DoAround>("DoAround", "node, point, axis, duration")
        .function<&TweenExt::CreateTimerTween>("CreateTimerTween", "duration")
        .function<&Setting<&Tween::setDelay>::apply>("SetDelay", "tween, delay")
        .function<&Setting<&Tween::setAutoKill>::apply>("SetAutoKill", "tween, autoKill")
        .defaults(true)
        .function<&Setting<&Tween::setEase>::apply>("SetEase", "tween, ease, overshootOrAmplitude, period")
        .defaults(Easing::usualOvershoot, 0)
        .function<&Setting<&Tween::setEaseCurve>::apply>("SetEase", "tween, curve")
        .function<&Setting<&Tween::setId>::apply>("SetId", "tween, id")
        .function<&Setting<&Tween::setLoops>::apply>("SetLoops", "tween, loops, loopType")
        .defaults(LoopType::Restart);
}

}  // namespace hollin
