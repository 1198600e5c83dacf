/*
 * Binds tweens, animation curves and their enumerations to script names. describeTweens is the
 * entry point: the enumerations and curves come first, because the tween functions take them as
 * parameters and defaults. It then makes one builder for Tween, lets describeStarts add the
 * functions that create tweens, and goes on with those that configure and control them. The
 * templates and helpers at the top adapt engine functions to the simpler forms offered to scripts.
 */
#include "binding/registry.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/transform_tweens.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

// Makes a separate function for each pair of tween function and axis at compile time, since a
// binding needs a function with a fixed signature. With tweenCoordinate and &Vector3::y, a call
// with to = 5 and duration = 2 becomes tweenCoordinate(transform, &Vector3::y, 5, 2).
template <auto tween, float Vector3::*axis>
std::shared_ptr<Tween> alongAxis(Transform& transform, float to, float duration) {
    return tween(transform, axis, to, duration);
}

// Spreads one number over the three axes: to = 2 becomes the target scale (2, 2, 2). The result is
// an ordinary tweenScale, so both forms of Scale behave alike from there on.
std::shared_ptr<Tween> scaleEvenly(Transform& transform, float to, float duration) {
    return tweenScale(transform, Vector3::one() * to, duration);
}

// These names are the script's view of the enumerations. A new Ease, LoopType or RotateMode value
// stays without a name in scripts until it is listed here.
void describeEnumerations(Registry& registry) {
    using enum Ease;
    // clang-format off
    registry.enumeration<Ease>("QuarlEngine.Ease", {
        {"Unset", Unset}, {"Linear", Linear},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
        {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
        {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
        {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
        {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
        {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
    });
    // clang-format on
    registry.enumeration<LoopType>(
        "QuarlEngine.LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    registry.enumeration<RotateMode>("QuarlEngine.RotateMode", {{"Fast", RotateMode::Fast},
                                                                {"FastBeyond360", RotateMode::FastBeyond360},
                                                                {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                                                {"LocalAxisAdd", RotateMode::LocalAxisAdd}});
}

void describeCurves(Registry& registry) {
    // The two defaults belong to the tangents, so a keyframe made from time 1 and value 5 has both
    // tangents at 0.
    registry.record<Keyframe>("QuarlEngine.Keyframe")
        .constructor<float, float, float, float>("time, value, inTangent, outTangent")
        .defaults(0, 0)
        .field<&Keyframe::time>("time")
        .field<&Keyframe::value>("value")
        .field<&Keyframe::inTangent>("inTangent")
        .field<&Keyframe::outTangent>("outTangent");
    // Assigning keys goes through setKeys, so the curve learns of the new list. A curve can be
    // made empty, from a list of keys or with Linear from two points.
    registry.object<AnimationCurve>("QuarlEngine.AnimationCurve")
        .constructor<>()
        .constructor<std::vector<Keyframe>>("keys")
        .function<&AnimationCurve::linear>("Linear", "startTime, startValue, endTime, endValue")
        .field<&AnimationCurve::keys, &AnimationCurve::setKeys>("keys")
        .function<&AnimationCurve::evaluate>("Evaluate", "time");
}

// Takes the builder by reference, so the functions land on the same Tween class that
// describeTweens goes on to fill.
void describeStarts(ClassBuilder<Tween>& type) {
    // The two Scale entries differ in the type of `to`: a vector goes to tweenScale, a single
    // number to scaleEvenly. MoveX and its siblings pass tweenCoordinate to alongAxis, the
    // LocalMove ones tweenLocalCoordinate, so a mix-up of the two would compile and animate in the
    // wrong space.
    type.function<&Tween::ofFloat>("Float", "from, to, duration, setter(value), target")
        .defaults(nullptr)
        .function<&tweenPosition>("Move", "transform, to, duration")
        .function<&alongAxis<tweenCoordinate, &Vector3::x>>("MoveX", "transform, to, duration")
        .function<&alongAxis<tweenCoordinate, &Vector3::y>>("MoveY", "transform, to, duration")
        .function<&alongAxis<tweenCoordinate, &Vector3::z>>("MoveZ", "transform, to, duration")
        .function<&tweenLocalPosition>("LocalMove", "transform, to, duration")
        .function<&alongAxis<tweenLocalCoordinate, &Vector3::x>>("LocalMoveX", "transform, to, duration")
        .function<&alongAxis<tweenLocalCoordinate, &Vector3::y>>("LocalMoveY", "transform, to, duration")
        .function<&alongAxis<tweenLocalCoordinate, &Vector3::z>>("LocalMoveZ", "transform, to, duration")
        .function<&tweenScale>("Scale", "transform, to, duration")
        .function<&scaleEvenly>("Scale", "transform, to, duration")
        .function<&tweenRotation>("Rotate", "transform, angles, duration, mode")
        .defaults(RotateMode::Fast)
        .function<&tweenLocalRotation>("LocalRotate", "transform, angles, duration, mode")
        .defaults(RotateMode::Fast);
}

}  // namespace

void describeTweens(Registry& registry) {
    describeEnumerations(registry);
    describeCurves(registry);
    // Kept in a variable, unlike the chains elsewhere in this function's helpers, because two
    // functions add to it.
    ClassBuilder<Tween> type = registry.object<Tween>("QuarlEngine.Tween");
    describeStarts(type);
    // SetEase has two forms, one for a named ease and one for a curve. With a named ease alone,
    // the overshoot is Easing::usualOvershoot and the period 0. Kill and KillAll default to false
    // for completeFirst, so a tween is not completed first unless the script asks for it.
    type.function<&Tween::setDelay>("SetDelay", "seconds")
        .function<&Tween::setEase>("SetEase", "ease, overshootOrAmplitude, period")
        .defaults(Easing::usualOvershoot, 0)
        .function<&Tween::setEaseCurve>("SetEase", "curve")
        .function<&Tween::setLoops>("SetLoops", "count, type")
        .defaults(LoopType::Restart)
        .function<&Tween::setAutoKill>("SetAutoKill", "autoKill")
        .defaults(true)
        .function<&Tween::setId>("SetId", "id")
        .function<&Tween::setIgnoresTimeScale>("SetIgnoresTimeScale", "ignores")
        .function<&Tween::onUpdate>("OnUpdate", "action")
        .function<&Tween::onStepComplete>("OnStepComplete", "action")
        .function<&Tween::onComplete>("OnComplete", "action")
        .function<&Tween::isActive>("IsActive")
        .function<&Tween::isPlaying>("IsPlaying")
        .function<&Tween::isComplete>("IsComplete")
        .function<&Tween::play>("Play")
        .function<&Tween::pause>("Pause")
        .function<&Tween::restart>("Restart")
        .function<&Tween::complete>("Complete")
        .function<&Tween::kill>("Kill", "completeFirst")
        .defaults(false)
        .function<&Tween::killAll>("KillAll", "targetOrId, completeFirst")
        .defaults(false);
}

}  // namespace hollin
