/*
 * Steps the listed animators in the animation phase of the frame loop. A step picks a state, calls
 * the exit and enter hooks if it changes, advances the played time, poses the targets and delivers
 * clip events; the update hooks come last. Hooks and event receivers may rebind or destroy the
 * animator midway. rebind therefore raises binding_, and the methods that run such callbacks
 * compare it with the value they started from and report whether the step may go on.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "base/format.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/anim/animator_controller.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

constexpr float highestRate = 1000;

}  // namespace

/// Every animator that has been enabled, until it is destroyed.
struct Animator::Running {
    Running() {
        FrameLoop::at(Phase::Animation).add([this] { stepAll(); });
    }

    void stepAll() {
        // A step can enable further animators, which appends to this vector. The index survives a
        // reallocation, and the count taken beforehand leaves the newcomers to the next pass.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
            Animator* animator = animators[i].get();
            if (animator && animator->isActiveAndEnabled() && isPresent(animator->controller_)) {
                runGuarded([&] { animator->step(); });
            }
        }
        std::erase_if(animators, [](const Handle<Animator>& animator) { return !animator; });
    }

    std::vector<Handle<Animator>> animators;
};

void Animator::onEnable() {
    // isListed_ stays true through disabling, so enabling again adds no second entry, which would
    // step the animator twice a frame.
    if (!std::exchange(isListed_, true)) {
        processWide<Running>().animators.emplace_back(this);
    }
}

void Animator::onDisable() {
    if (!sceneObject().activeInHierarchy()) {
        rebind();
    }
}

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    rebind();
}

void Animator::rebind() {
    // Raised even when there is no controller, so that a step still on the call stack notices and
    // stops.
    ++binding_;
    state_.reset();
    requested_.reset();
    played_ = 0;
    posedClip_ = nullptr;
    values_.clear();
    behaviours_.clear();
    if (!controller_) {
        return;
    }
    values_ = controller_->graph().initialValues;
    for (const StateGraph::State& state : controller_->graph().states) {
        Behaviours& made = behaviours_.emplace_back();
        // Behaviours are made anew for this animator, since the graph is shared. The outer vector
        // has one entry for each state, even a state without behaviours, so state_ can index it.
        for (const StateMachineBehaviour::Factory make : state.behaviours) {
            made.push_back(make());
        }
    }
}

std::optional<std::size_t> Animator::findParameter(const std::string& parameter) const {
    // values_ is empty without a controller, so the loop body does not touch a null one.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (controller_->graph().parameterNames[i] == parameter) {
            return i;
        }
    }
    Log::warning(concat("The animator of ", name(), " has no parameter ", quotedExcerptOf(parameter)));
    return std::nullopt;
}

int Animator::getInteger(const std::string& parameter) const {
    const std::optional<std::size_t> index = findParameter(parameter);
    return index ? values_[*index] : 0;
}

void Animator::setInteger(const std::string& parameter, int value) {
    if (const std::optional<std::size_t> index = findParameter(parameter)) {
        values_[*index] = value;
    }
}

void Animator::play(const std::string& stateName) {
    for (int state = 0; controller_ && state < std::ssize(controller_->graph().states); ++state) {
        if (controller_->graph().states[state].name == stateName) {
            // Only noted here. A later call before the step replaces it, a rebind drops it, and
            // naming the current state starts that state over.
            requested_ = state;
            return;
        }
    }
    Log::warning(concat("The animator of ", name(), " has no state ", quotedExcerptOf(stateName)));
}

std::shared_ptr<AnimationClip> Animator::currentClip() const {
    // A set state_ implies a controller: only a step sets it, and setController clears it through
    // rebind.
    const std::optional<int> index = state_ ? controller_->graph().states[*state_].clip : std::nullopt;
    return index && isPresent(controller_->animationClips()[*index]) ? controller_->animationClips()[*index] : nullptr;
}

/// A state without a clip counts as one second long.
float Animator::normalizedTime() const {
    const std::shared_ptr<AnimationClip> clip = currentClip();
    // Not folded or capped: 3 seconds into a 2 second clip gives 1.5, looping or not. An exit time
    // above 1 can thus be reached.
    return static_cast<float>(played_) / (clip ? clip->length() : 1);
}

AnimatorStateInfo Animator::currentState() const {
    AnimatorStateInfo info;
    if (state_) {
        const std::shared_ptr<AnimationClip> clip = currentClip();
        info.name = controller_->graph().states[*state_].name;
        info.length = clip ? clip->length() : 1;
        info.normalizedTime = normalizedTime();
        info.loop = clip && clip->isLooping();
    }
    return info;
}

void Animator::step() {
    // Taken out before any hook runs, so a play call from a hook is kept for the next step.
    std::optional<int> next = std::exchange(requested_, std::nullopt);
    if (!next) {
        // A request bypasses the transitions for this step. Without a state yet, the first one is
        // entered.
        next = state_ ? controller_->graph().nextState(*state_, values_, normalizedTime()) : 0;
    }
    if (next && !changeState(*next)) {
        return;
    }
    // A newly entered state is advanced and posed in the same step, but its first update hook
    // comes a step later.
    if (advance() && !next) {
        callBehaviours(&StateMachineBehaviour::OnStateUpdate);
    }
}

bool Animator::changeState(int state) {
    // The exit hooks must run before state_ and played_ change, since currentState reports the
    // state being left from them.
    if (state_ && !callBehaviours(&StateMachineBehaviour::OnStateExit)) {
        return false;
    }
    state_ = state;
    played_ = 0;
    return callBehaviours(&StateMachineBehaviour::OnStateEnter);
}

bool Animator::advance() {
    const float rate = speed * controller_->graph().states[*state_].speed;
    const double before = played_;
    // A rate that is zero, negative or NaN leaves the time where it is.
    played_ += rate > 0 ? Time::deltaTime() * std::min(rate, highestRate) : 0;

    const std::shared_ptr<AnimationClip> clip = currentClip();
    if (!clip) {
        return true;
    }
    const unsigned binding = binding_;
    pose(*clip);
    // played_ runs on past the end of a clip that does not loop, so an event exactly at its length
    // is still met, once.
    for (const AnimationEvent& event : clip->eventsBetween(before, played_)) {
        if (isUnchangedSince(binding)) {
            deliver(event);
        }
    }
    return isUnchangedSince(binding);
}

void Animator::pose(AnimationClip& clip) {
    // Paths are looked up only when the clip changes; rebind clears posedClip_ to force a new
    // lookup. A track without a target keeps its empty slot, so targets_ and the tracks stay in
    // step by index.
    if (posedClip_ != &clip) {
        posedClip_ = &clip;
        targets_.clear();
        for (const TransformTrack& track : clip.tracks()) {
            targets_.push_back(transform().find(track.path));
        }
    }
    const float time = clip.timeAfter(played_);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i]) {
            clip.tracks()[i].apply(*targets_[i], time);
        }
    }
}

void Animator::deliver(const AnimationEvent& event) {
    // Copied now because a receiver may destroy this animator before the warning needs the name.
    const std::string owner = name();
    bool isReceived = false;
    for (const Handle<Component>& component : sceneObject().getComponents<Component>()) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) {
            // Already true while the receiver runs, so an event whose handler is cut short by an
            // exception still counts as received.
            const bool wasReceived = std::exchange(isReceived, true);
            runGuarded([&] { isReceived = receiver->onAnimationEvent(event) || wasReceived; });
        }
    }
    if (!isReceived) {
        Log::warning(concat("Nothing on ", owner, " receives the clip event ", quotedExcerptOf(event.functionName)));
    }
}

bool Animator::callBehaviours(Hook hook) {
    const unsigned binding = binding_;
    // The binding is tested first because a rebind empties both state_ and behaviours_, which the
    // size test reads.
    for (std::size_t i = 0; isUnchangedSince(binding) && i < behaviours_[*state_].size(); ++i) {
        // Held, since the hook may rebind the animator.
        const std::shared_ptr<StateMachineBehaviour> behaviour = behaviours_[*state_][i];
        runGuarded([&] { (*behaviour.*hook)(this, currentState(), 0); });
    }
    return isUnchangedSince(binding);
}

}  // namespace hollin
