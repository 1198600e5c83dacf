/*
 * Turns the animator's entry and exit callbacks into events for the Lua scripts. Entry stores the
 * animator's scene object in `mono` before it sends, and the exit handlers send with that stored
 * object. They reset parameters first, so the exit event goes out after the reset.
 */
#include "characters/model_states.h"

#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "engine/anim/animator.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"

namespace hollin {

void PlayerBaseState::OnStateEnter(Handle<Animator> animator, const AnimatorStateInfo&, int) {
    SetCsAndPm(*animator);
    send(EventCode::EVENT_Animator_OnStateEnter);
}

void PlayerBaseState::SetCsAndPm(const Animator& animator) {
    mono = &animator.sceneObject();
}

// An empty animator is logged and ends the reset alone; the caller still sends its exit event.
void PlayerBaseState::ResetSkillPar(const Handle<Animator>& animator, std::initializer_list<const char*> parameters) {
    if (!animator) {
        Log::info("animator==null");
        return;
    }
    for (const char* parameter : parameters) {
        animator->setInteger(parameter, 0);
    }
}

void PlayerBaseState::sendExit() const {
    send(EventCode::EVENT_Animator_OnStateExit);
}

void PlayerBaseState::send(int eventId) const {
    // An exit with no entry before it finds `mono` empty and sends nothing.
    if (mono && kind_ != AniType::None) {
        LuaScriptMgr::SendEventToLua({eventId, mono, static_cast<int>(kind_)});
    }
}

void PlayerSkillState::OnStateEnter(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) {
    // Stored before the base sends the entry event.
    speed = animator->speed;
    PlayerBaseState::OnStateEnter(animator, state, layer);
}

void PlayerSkillState::OnStateExit(Handle<Animator> animator, const AnimatorStateInfo&, int) {
    // A player's skill parameters are the scripts' to reset.
    ResetSkillPar(animator, {});
    sendExit();
}

void MonsterHitState::OnStateExit(Handle<Animator> animator, const AnimatorStateInfo&, int) {
    ResetSkillPar(animator, {"Hit"});
    sendExit();
}

void MonsterkillState::OnStateExit(Handle<Animator> animator, const AnimatorStateInfo&, int) {
    ResetSkillPar(animator, {"Skill0", "Speed", "Idle"});
    sendExit();
}

}  // namespace hollin
