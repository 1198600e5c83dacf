/*
 * Describes animation clips, controllers and animators to scripts. Members are bound directly
 * where their types already convert, and small adapter functions stand in where a result has to
 * become an array or a shared object. Scripts reach the state of an animator only through a
 * method, which returns it as an object.
 */
#include "binding/registry.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace hollin {
namespace {

std::shared_ptr<AnimatorStateInfo> stateInfoOf(Animator& animator, int /*layer*/) {
    // The state is copied into a new object that the script shares, so it is a snapshot: it
    // doesn't follow the animator as it plays on.
    return std::make_shared<AnimatorStateInfo>(animator.currentState());
}

// The return type decides what scripts see: an `Array` reaches them as an array, while a plain
// vector would be pushed as a list.
Array<AnimationEvent> eventsOf(AnimationClip& clip) {
    return clip.events();
}

Array<std::shared_ptr<AnimationClip>> clipsOf(AnimatorController& controller) {
    return controller.animationClips();
}

std::shared_ptr<AnimatorOverrideController> newOverrideController(AnimatorController& base) {
    return std::make_shared<AnimatorOverrideController>(base);
}

void describeClips(Registry& registry) {
    // As a record, an event travels as a plain table. Changing a table that came from `events`
    // therefore leaves the clip's own event as it was.
    registry.record<AnimationEvent>("QuarlEngine.AnimationEvent")
        .field<&AnimationEvent::time>("time")
        .field<&AnimationEvent::functionName>("functionName")
        .field<&AnimationEvent::stringParameter>("stringParameter");
    registry.object<AnimationClip, Asset>("QuarlEngine.AnimationClip")
        .property<&AnimationClip::length>("length")
        .property<&AnimationClip::isLooping>("isLooping")
        .property<&eventsOf>("events")
        .function<&AnimationClip::addEvent>("AddEvent", "event");
    registry.object<AnimatorController, Asset>("QuarlEngine.RuntimeAnimatorController")
        .property<&clipsOf>("animationClips");
    registry.object<AnimatorOverrideController, AnimatorController>("QuarlEngine.AnimatorOverrideController")
        .function<&newOverrideController>("New", "controller")
        .function<&AnimatorOverrideController::setOverride>("SetOverride", "original, replacement");
}

}  // namespace

void describeAnimation(Registry& registry) {
    describeClips(registry);
    registry.object<AnimatorStateInfo>("QuarlEngine.AnimatorStateInfo")
        .readOnly<&AnimatorStateInfo::length>("length")
        .readOnly<&AnimatorStateInfo::normalizedTime>("normalizedTime")
        .readOnly<&AnimatorStateInfo::loop>("loop")
        .function<&AnimatorStateInfo::isName>("IsName", "stateName");
    // Both controller names use the same getter and setter, so a change through either shows in
    // the other and goes through `setController`.
    registry.component<Animator>("QuarlEngine.Animator")
        .stored<&Animator::controller, &Animator::setController>("controller")
        .property<&Animator::controller, &Animator::setController>("runtimeAnimatorController")
        .field<&Animator::speed>("speed")
        .function<&Animator::getInteger>("GetInteger", "parameter")
        .function<&Animator::setInteger>("SetInteger", "parameter, value")
        .function<&Animator::play>("Play", "stateName")
        .function<&Animator::rebind>("Rebind")
        .function<&stateInfoOf>("GetCurrentAnimatorStateInfo", "layer");
}

}  // namespace hollin
