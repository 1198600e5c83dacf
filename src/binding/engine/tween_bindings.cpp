#include "binding/registry.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/transform_tweens.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

template <auto tween, float Vector3::*axis>
std::shared_ptr<Tween> alongAxis(Transform& transform, float to, float duration) {
    return tween(transform, axis, to, duration);
}

std::shared_ptr<Tween> scaleEvenly(Transform& transform, float to, float duration) {
    return tweenScale(transform, Vector3::one() * to, duration);
}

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
    registry.record<Keyframe>("QuarlEngine.Keyframe")
        .constructor<float, float, float, float>()
        .defaults(0, 0)
        .field<&Keyframe::time>("time")
        .field<&Keyframe::value>("value")
        .field<&Keyframe::inTangent>("inTangent")
        .field<&Keyframe::outTangent>("outTangent");
    registry.object<AnimationCurve>("QuarlEngine.AnimationCurve")
        .constructor<>()
        .constructor<std::vector<Keyframe>>()
        .function<&AnimationCurve::linear>("Linear")
        .field<&AnimationCurve::keys, &AnimationCurve::setKeys>("keys")
        .function<&AnimationCurve::evaluate>("Evaluate");
}

void describeStarts(ClassBuilder<Tween>& type) {
    type.function<&Tween::ofFloat>("Float")
        .defaults(nullptr)
        .function<&tweenPosition>("Move")
        .function<&alongAxis<tweenCoordinate, &Vector3::x>>("MoveX")
        .function<&alongAxis<tweenCoordinate, &Vector3::y>>("MoveY")
        .function<&alongAxis<tweenCoordinate, &Vector3::z>>("MoveZ")
        .function<&tweenLocalPosition>("LocalMove")
        .function<&alongAxis<tweenLocalCoordinate, &Vector3::x>>("LocalMoveX")
        .function<&alongAxis<tweenLocalCoordinate, &Vector3::y>>("LocalMoveY")
        .function<&alongAxis<tweenLocalCoordinate, &Vector3::z>>("LocalMoveZ")
        .function<&tweenScale>("Scale")
        .function<&scaleEvenly>("Scale")
        .function<&tweenRotation>("Rotate")
        .defaults(RotateMode::Fast)
        .function<&tweenLocalRotation>("LocalRotate")
        .defaults(RotateMode::Fast);
}

}  // namespace

void describeTweens(Registry& registry) {
    describeEnumerations(registry);
    describeCurves(registry);
    ClassBuilder<Tween> type = registry.object<Tween>("QuarlEngine.Tween");
    describeStarts(type);
    type.function<&Tween::setDelay>("SetDelay")
        .function<&Tween::setEase>("SetEase")
        .defaults(Easing::usualOvershoot, 0)
        .function<&Tween::setEaseCurve>("SetEase")
        .function<&Tween::setLoops>("SetLoops")
        .defaults(LoopType::Restart)
        .function<&Tween::setAutoKill>("SetAutoKill")
        .defaults(true)
        .function<&Tween::setId>("SetId")
        .function<&Tween::setIgnoresTimeScale>("SetIgnoresTimeScale")
        .function<&Tween::onUpdate>("OnUpdate")
        .function<&Tween::onStepComplete>("OnStepComplete")
        .function<&Tween::onComplete>("OnComplete")
        .function<&Tween::isActive>("IsActive")
        .function<&Tween::isPlaying>("IsPlaying")
        .function<&Tween::isComplete>("IsComplete")
        .function<&Tween::play>("Play")
        .function<&Tween::pause>("Pause")
        .function<&Tween::restart>("Restart")
        .function<&Tween::complete>("Complete")
        .function<&Tween::kill>("Kill")
        .defaults(false)
        .function<&Tween::killAll>("KillAll")
        .defaults(false);
}

}  // namespace hollin
