#pragma once

#include <optional>
#include <vector>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/scene/component.h"

namespace hollin {

class AnimationClip;
class AnimatorController;
struct AnimationEvent;

/// Runs a controller on game time: changes state as its parameters say, poses the objects below it by the state's
/// clip, and calls state behaviours and clip events. All of that happens once a frame, before the late updates.
///
/// States change at once, without blending, and at most once a frame. Disabling it holds it where it is; deactivating
/// its object makes it begin anew.
class Animator final : public Component {
public:
    float speed = 1;  ///< It does not run backwards.

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    void setController(std::shared_ptr<AnimatorController> controller);

    /// An unknown parameter is logged as a warning, and reads as 0.
    int getInteger(const std::string& parameter) const;
    void setInteger(const std::string& parameter, int value);

    /// Enters the state at the next step. An unknown one is logged as a warning.
    void play(const std::string& stateName);

    /// Nameless until the first step.
    AnimatorStateInfo currentState() const;

    /// Begins anew: initial parameters, the first state, new behaviours. The state that it was in is not exited.
    void rebind();

private:
    using Hook = void (StateMachineBehaviour::*)(Handle<Animator>, const AnimatorStateInfo&, int);
    using Behaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;
    struct Running;

    void onEnable() override;
    void onDisable() override;

    std::optional<std::size_t> findParameter(const std::string& parameter) const;
    std::shared_ptr<AnimationClip> currentClip() const;
    float normalizedTime() const;

    void step();
    void pose(AnimationClip& clip);
    void deliver(const AnimationEvent& event);

    // These say whether the step can go on: no callback has rebound, deactivated or destroyed the animator.
    bool changeState(int state);
    bool advance();
    bool callBehaviours(Hook hook);
    bool isUnchangedSince(unsigned binding) const { return isAlive() && binding_ == binding; }

    std::shared_ptr<AnimatorController> controller_;
    std::vector<int> values_;
    std::vector<Behaviours> behaviours_;  ///< By state.
    std::optional<int> state_;
    std::optional<int> requested_;
    double played_ = 0;  ///< Seconds of the state's clip.
    unsigned binding_ = 0;
    bool isListed_ = false;

    Handle<AnimationClip> posedClip_;
    std::vector<Handle<Transform>> targets_;  ///< Of that clip's tracks.
};

}  // namespace hollin
