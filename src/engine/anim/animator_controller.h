#pragma once

#include <optional>
#include <span>

#include "engine/anim/animation_clip.h"
#include "engine/anim/state_machine_behaviour.h"

namespace hollin {

/// The states of a controller and the ways between them. Parameters, states and clips are referred to by index.
struct StateGraph {
    enum class Comparison { Equals, Differs, Less, Greater };

    struct Condition {
        bool holds(std::span<const int> values) const;

        int parameter = 0;
        Comparison comparison = Comparison::Equals;
        int operand = 0;
    };

    struct Transition {
        bool isOpen(std::span<const int> values, float normalizedTime) const;

        int target = 0;
        std::vector<Condition> conditions;
        float exitTime = 0;  ///< It stays shut until this much of the clip has played.
    };

    struct State {
        std::string name;
        std::optional<int> clip;
        float speed = 1;
        std::vector<StateMachineBehaviour::Factory> behaviours;
        std::vector<Transition> transitions;
    };

    /// The state to go to now, if any: the first open transition decides, those from any state before the state's own.
    std::optional<int> nextState(int current, std::span<const int> values, float normalizedTime) const;

    std::vector<std::string> parameterNames;
    std::vector<int> initialValues;
    std::vector<State> states;  ///< At least one; an animator begins in the first.
    std::vector<Transition> fromAnyState;
};

/// A state graph and the clips that its states play, shared by any number of animators.
class AnimatorController : public Asset {
public:
    using Clips = std::vector<std::shared_ptr<AnimationClip>>;

    AnimatorController(std::shared_ptr<const StateGraph> graph, Clips clips)
        : graph_(std::move(graph)), clips_(std::move(clips)) {}

    const StateGraph& graph() const { return *graph_; }
    /// Test each with `isPresent`.
    const Clips& animationClips() const { return clips_; }
    /// The first of exactly that name, or null.
    std::shared_ptr<AnimationClip> findClip(const std::string& clipName) const;

private:
    friend class AnimatorOverrideController;

    std::shared_ptr<const StateGraph> graph_;
    Clips clips_;
};

/// The states of another controller, with other clips in the place of some of its own.
class AnimatorOverrideController final : public AnimatorController {
public:
    explicit AnimatorOverrideController(const AnimatorController& base);

    /// An absent replacement puts the original back.
    void setOverride(const AnimationClip& original, const std::shared_ptr<AnimationClip>& replacement);

private:
    Clips originals_;
};

}  // namespace hollin
