/*
 * Describes the tweeners to the binding registry, which makes them known to scripts. The base
 * class goes in first with the enumerations its members use, and then the concrete tweens, each
 * through one shared template. That template returns the class builder, so a tween with members of
 * its own adds them to the same chain.
 */
#include "binding/registry.h"
#include "engine/anim/animation_curve.h"
#include "ui/gui_tween_colors.h"
#include "ui/gui_tween_transforms.h"

namespace hollin {
namespace {

void describeTweener(Registry& registry) {
    using Method = GUITweener::Method;
    using Style = GUITweener::Style;
    // The strings are the names that scripts see, so changing one breaks the scripts that use it.
    // Each is tied to its enumerator by name, so the C++ enumerators can be reordered without
    // mixing them up.
    registry.enumeration<Method>("GUITweener.Method", {{"Linear", Method::Linear},
                                                       {"EaseIn", Method::EaseIn},
                                                       {"EaseOut", Method::EaseOut},
                                                       {"EaseInOut", Method::EaseInOut},
                                                       {"BounceIn", Method::BounceIn},
                                                       {"BounceOut", Method::BounceOut}});
    registry.enumeration<Style>("GUITweener.Style",
                                {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
    // Registered without the "GUITweener." prefix that the two enumerations above carry.
    registry.enumeration<Direction>(
        "Direction", {{"Reverse", Direction::Reverse}, {"Toggle", Direction::Toggle}, {"Forward", Direction::Forward}});
    // A property with one accessor has a getter alone; tweenFactor also names a setter, so that
    // writing goes through setTweenFactor. The default of true belongs to Play, the function named
    // just before it, and stands for its "forward" argument.
    registry.component<GUITweener>("GUITweener")
        .staticProperty<&GUITweener::current>("current")
        .field<&GUITweener::method>("method")
        .field<&GUITweener::style>("style")
        .field<&GUITweener::animationCurve>("animationCurve")
        .field<&GUITweener::ignoreTimeScale>("ignoreTimeScale")
        .field<&GUITweener::delay>("delay")
        .field<&GUITweener::duration>("duration")
        .field<&GUITweener::steeperCurves>("steeperCurves")
        .field<&GUITweener::tweenGroup>("tweenGroup")
        .property<&GUITweener::onFinished>("onFinished")
        .property<&GUITweener::amountPerDelta>("amountPerDelta")
        .property<&GUITweener::direction>("direction")
        .property<&GUITweener::tweenFactor, &GUITweener::setTweenFactor>("tweenFactor")
        .function<&GUITweener::Play>("Play", "forward")
        .defaults(true)
        .function<&GUITweener::PlayForward>("PlayForward")
        .function<&GUITweener::PlayReverse>("PlayReverse")
        .function<&GUITweener::Toggle>("Toggle")
        .function<&GUITweener::ResetToBeginning>("ResetToBeginning")
        .function<&GUITweener::Sample>("Sample", "factor, isFinished")
        .function<&GUITweener::SetStartToCurrentValue>("SetStartToCurrentValue")
        .function<&GUITweener::SetEndToCurrentValue>("SetEndToCurrentValue")
        .function<&GUITweener::GetHierarchy>("GetHierarchy", "object");
}

/// Scripts know the tweened property as "value" and by a name of its own.
template <class T, auto getter = &T::value, auto setter = &T::setValue>
ClassBuilder<T> describeTween(Registry& registry, std::string_view name, std::string_view property) {
    // The same getter and setter are registered twice: for GUITweenAlpha, "value" and "alpha" both
    // reach value() and setValue(). T must therefore offer these, or the caller must pass other
    // accessors, besides from, to, Begin and the two SetCurrentValue methods. The word "template"
    // is needed because the builder's type depends on T.
    return registry.component<T, GUITweener>(name)
        .template field<&T::from>("from")
        .template field<&T::to>("to")
        .template property<getter, setter>("value")
        .template property<getter, setter>(property)
        .template function<&T::Begin>("Begin", "go, duration, target")
        .template function<[](T& self) { self.SetCurrentValueToStart(); }>("SetCurrentValueToStart")
        .template function<[](T& self) { self.SetCurrentValueToEnd(); }>("SetCurrentValueToEnd");
}

}  // namespace

void describeTweeners(Registry& registry) {
    using Rotation = GUITweenRotation;
    describeTweener(registry);
    describeTween<GUITweenAlpha>(registry, "GUITweenAlpha", "alpha");
    describeTween<GUITweenColor>(registry, "GUITweenColor", "color");
    // BeginInSpace also goes by the script name "Begin", with worldSpace as a fourth argument; the
    // form with three arguments comes from describeTween.
    describeTween<GUITweenPosition>(registry, "GUITweenPosition", "position")
        .field<&GUITweenPosition::worldSpace>("worldSpace")
        .property<&Component::transform>("cachedTransform")
        .function<&GUITweenPosition::BeginInSpace>("Begin", "go, duration, target, worldSpace");
    // Passing the accessors replaces the defaults &T::value and &T::setValue, so here both "value"
    // and "rotation" go through rotation() and setRotation().
    describeTween<Rotation, &Rotation::rotation, &Rotation::setRotation>(registry, "GUITweenRotation", "rotation")
        .field<&Rotation::quaternionLerp>("quaternionLerp")
        .property<&Component::transform>("cachedTransform");
    // The tweens of position, rotation and scale expose the component's transform as
    // "cachedTransform"; those of alpha and colour do not.
    describeTween<GUITweenScale>(registry, "GUITweenScale", "scale").property<&Component::transform>("cachedTransform");
}

}  // namespace hollin
