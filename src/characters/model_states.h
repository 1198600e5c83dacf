#pragma once

#include "characters/ani_type.h"
#include "engine/anim/state_machine_behaviour.h"

// The behaviours that the art puts on the states of a model's controller, to tell the scripts about them.

namespace hollin {

class SceneObject;

/// Reports the entry to its state as a kind of animation.
class PlayerBaseState : public StateMachineBehaviour {
public:
    /// The plain base reports nothing.
    explicit PlayerBaseState(AniType kind = AniType::None) : kind_(kind) {}

    void OnStateEnter(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;

    Handle<SceneObject> mono;  ///< The model, once it has entered the state.
    float speed = 0;           ///< The animator's, at the entry to a skill state.

protected:
    void SetCsAndPm(const Animator& animator);
    /// Sets these parameters to 0, so that the state is not entered again at once.
    static void ResetSkillPar(const Handle<Animator>& animator, std::initializer_list<const char*> parameters);
    void sendExit() const;

private:
    void send(int eventId) const;

    AniType kind_;
};

template <AniType kind>
class EntryReportingState final : public PlayerBaseState {
public:
    EntryReportingState() : PlayerBaseState(kind) {}
};

using PlayerAniIdle = EntryReportingState<AniType::Idle>;
using PlayerRunState = EntryReportingState<AniType::Run>;
using PlayerAniDead = EntryReportingState<AniType::Dead>;
using HorseIdleState = EntryReportingState<AniType::HorseIdle>;
using HorseRunState = EntryReportingState<AniType::HorseRun>;

// These three report the exit too.

class PlayerSkillState final : public PlayerBaseState {
public:
    PlayerSkillState() : PlayerBaseState(AniType::Skill) {}

    void OnStateEnter(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class MonsterHitState final : public PlayerBaseState {
public:
    MonsterHitState() : PlayerBaseState(AniType::Hit) {}

    void OnStateExit(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

class MonsterkillState final : public PlayerBaseState {
public:
    MonsterkillState() : PlayerBaseState(AniType::Skill) {}

    void OnStateExit(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace hollin
