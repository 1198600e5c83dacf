#include "binding/registry.h"
#include "characters/effect_timers.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperEffects(ClassBuilder<LuaHelper> type) {
    type.staticProperty<&LuaHelper::battleEffectRaduis>("battleEffectRaduis")
        .staticProperty<&LuaHelper::battleEffectCount>("battleEffectCount")
        .function<&LuaHelper::Effect_PlayInParent>("Effect_PlayInParent",
                                                   "parent, path, position, rotation, scale, effectTime")
        .function<&LuaHelper::Effect_delayHide>("Effect_delayHide", "effect, effectTime, destroyType")
        .function<&LuaHelper::removeBattleEffectCallback>("removeBattleEffectCallback", "effect")
        .function<&LuaHelper::clearBattleEffectRange>("clearBattleEffectRange")
        .function<&LuaHelper::clearBattleEffectRangeCount>("clearBattleEffectRangeCount")
        .function<&LuaHelper::SetsimulationSpeed>("SetsimulationSpeed", "system, speed")
        .function<&LuaHelper::StartColor>("StartColor", "system, color")
        .function<&LuaHelper::hasAnimation>("hasAnimation", "animator, clipName")
        .function<&LuaHelper::getAnimationTime>("getAnimationTime", "animator, clipName")
        .function<&LuaHelper::AddAnimEffectEvent>("AddAnimEffectEvent", "model, functionName, event")
        .function<&LuaHelper::SetCameraVignette>("SetCameraVignette", "show, softness")
        .function<&LuaHelper::AddComponentMeshCollider>("AddComponentMeshCollider", "object")
        .function<&LuaHelper::AddComponentBoxCollider>("AddComponentBoxCollider", "object, scale")
        .function<&LuaHelper::AddComponentSphereCollider>("AddComponentSphereCollider", "object")
        .function<&LuaHelper::GetMeshBoundSize>("GetMeshBoundSize", "object");
}

}  // namespace hollin
