/*
 * Chooses the state that follows the current one from the parameter values and the normalized
 * time, and lets one controller stand in for another with different clips. States name their clips
 * by index, so putting a replacement into a slot changes the clip for the states that use it while
 * the graph stays shared.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace hollin {

bool StateGraph::Condition::holds(std::span<const int> values) const {
    const int value = values[parameter];
    switch (comparison) {
        case Comparison::Equals:
            return value == operand;
        case Comparison::Differs:
            return value != operand;
        case Comparison::Less:
            return value < operand;
        case Comparison::Greater:
            return value > operand;
    }
    return false;
}

bool StateGraph::Transition::isOpen(std::span<const int> values, float normalizedTime) const {
    // Without conditions the time alone decides. An exitTime of 0.9 on a 2 second clip opens after
    // 1.8 seconds.
    return normalizedTime >= exitTime &&
           std::ranges::all_of(conditions, [&](const Condition& condition) { return condition.holds(values); });
}

std::optional<int> StateGraph::nextState(int current, std::span<const int> values, float normalizedTime) const {
    for (const Transition& transition : fromAnyState) {
        // Without the test on the target, a condition that stays true would restart the current
        // state at each step. A state's own transitions may still lead back to it.
        if (transition.target != current && transition.isOpen(values, normalizedTime)) {
            return transition.target;
        }
    }
    for (const Transition& transition : states[current].transitions) {
        if (transition.isOpen(values, normalizedTime)) {
            return transition.target;
        }
    }
    return std::nullopt;
}

std::shared_ptr<AnimationClip> AnimatorController::findClip(const std::string& clipName) const {
    const auto isWanted = [&](const auto& clip) { return isPresent(clip) && clip->name() == clipName; };
    const auto found = std::ranges::find_if(clips_, isWanted);
    return found == clips_.end() ? nullptr : *found;
}

// The clip list is copied, so overrides leave the base as it is. If the base has overrides itself,
// its present clips become the originals here.
AnimatorOverrideController::AnimatorOverrideController(const AnimatorController& base)
    : AnimatorController(base.graph_, base.clips_), originals_(base.clips_) {
    setName(base.name());
}

void AnimatorOverrideController::setOverride(const AnimationClip& original,
                                             const std::shared_ptr<AnimationClip>& replacement) {
    for (std::size_t i = 0; i < originals_.size(); ++i) {
        // Compared with originals_, not clips_, so a slot that is already replaced can be found
        // again.
        if (originals_[i].get() == &original) {
            clips_[i] = replacement ? replacement : originals_[i];
        }
    }
}

}  // namespace hollin
