/*
 * Creation binds the animator's callback to onClip, and everything else follows from that call. A
 * start moves the anchor points; if the clip is found in dic, onClip then saves the animator's
 * speed and sends the event to Lua. The matching end sends its own event and puts the saved speed
 * back.
 */
#include "characters/receive_anim_2d_event.h"

#include "characters/anim_2d_set_point.h"
#include "characters/animator_2d.h"
#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"

namespace hollin {

ReceiveAnim2dEvent::ReceiveAnim2dEvent() : o_setPoint(std::make_shared<C_Anim2DSetPoint>()) {}

void ReceiveAnim2dEvent::onCreate() {
    animator2D = sceneObject().getComponent<C_Animator2D>();
    o_setPoint->S_init(*this, required(animator2D, "the C_Animator2D of " + name()));
    readMappings();
    animator2D->SetAnimCallback(C_Animator2D::Listener::bind<&ReceiveAnim2dEvent::onClip>(this));
}

void ReceiveAnim2dEvent::onUpdate() {
    o_setPoint->updatePreview();
}

void ReceiveAnim2dEvent::onDestroy() {
    o_setPoint->endPreview();
}

void ReceiveAnim2dEvent::readMappings() {
    for (const C_Event3& mapping : o_events) {
        if (mapping.o_name) {
            dic->set(*mapping.o_name, mapping.o_value);
        } else {
            // A mapping without a name is logged and left out of dic; the rest are still read.
            Log::error(concat("错误...", "a clip mapping of ", name(), " has no name"));
        }
    }
}

void ReceiveAnim2dEvent::onClip(const std::string& clipName, int state) {
    const bool isStart = state == C_Animator2D::Started;
    if (isStart) {
        // A script that answers an end with the next clip gets here before that end has restored the speed.
        restoreSpeed();
        // This comes before the lookup, so the anchor points also follow clips that have no
        // mapping.
        o_setPoint->S_SetPosi(clipName);
    }
    const AniType* kind = dic->find(clipName);
    if (!kind || C_Animator2D::o_isEditor) {
        return;
    }
    if (isStart) {
        speed = animator2D->speed();
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_Animator_OnStateEnter, this, static_cast<int>(*kind), true});
    } else {
        // Set before the event, because a script may start the next clip inside that call. The
        // nested start then restores the speed before saving its own, and the restore below finds
        // nothing owed.
        owesSpeed_ = true;
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_Animator_OnStateExit, this, static_cast<int>(*kind), true});
        restoreSpeed();
    }
}

void ReceiveAnim2dEvent::restoreSpeed() {
    if (std::exchange(owesSpeed_, false) && animator2D) {
        animator2D->setSpeed(speed);
    }
}

}  // namespace hollin
