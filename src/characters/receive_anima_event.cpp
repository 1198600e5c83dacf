/*
 * Forwards clip events to Lua, each with the scene object as its sender. onAnimationEvent compares
 * the event's function name with the method names as text, so a renamed method needs its string,
 * and the clips that use it, to agree.
 */
#include "characters/receive_anima_event.h"

#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "engine/scene/scene_object.h"

namespace hollin {

void ReceiveAnimaEvent::MoveSoundFromAni() const {
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_Animator_MoveSoundFromAni, &sceneObject()});
}

void ReceiveAnimaEvent::MoveSoundFromAni2() const {
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_Animator_MoveSoundFromAni2, &sceneObject()});
}

void ReceiveAnimaEvent::DeadEvent() const {
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_Animator_DeadEvent, &sceneObject()});
}

void ReceiveAnimaEvent::AnimEffect(const std::string& effect) const {
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_Animator_AnimEffect, &sceneObject(), effect});
}

bool ReceiveAnimaEvent::onAnimationEvent(const AnimationEvent& event) {
    const std::string& method = event.functionName;
    if (method == "MoveSoundFromAni") {
        MoveSoundFromAni();
    } else if (method == "MoveSoundFromAni2") {
        MoveSoundFromAni2();
    } else if (method == "MonsterDead") {
        // Scripts receive the same event as for DeadEvent, so they cannot tell the two names
        // apart.
        MonsterDead();
    } else if (method == "DeadEvent") {
        DeadEvent();
    } else if (method == "AnimEffect") {
        AnimEffect(event.stringParameter);
    } else {
        // A name that matches no branch sends nothing, and the false result tells the caller so.
        return false;
    }
    return true;
}

}  // namespace hollin
