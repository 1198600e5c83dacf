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
        .function<&LuaHelper::Effect_PlayInParent>("Effect_PlayInParent")
        .function<&LuaHelper::Effect_delayHide>("Effect_delayHide")
        .function<&LuaHelper::removeBattleEffectCallback>("removeBattleEffectCallback")
        .function<&LuaHelper::clearBattleEffectRange>("clearBattleEffectRange")
        .function<&LuaHelper::clearBattleEffectRangeCount>("clearBattleEffectRangeCount")
        .function<&LuaHelper::SetsimulationSpeed>("SetsimulationSpeed")
        .function<&LuaHelper::StartColor>("StartColor")
        .function<&LuaHelper::hasAnimation>("hasAnimation")
        .function<&LuaHelper::getAnimationTime>("getAnimationTime")
        .function<&LuaHelper::AddAnimEffectEvent>("AddAnimEffectEvent")
        .function<&LuaHelper::SetCameraVignette>("SetCameraVignette")
        .function<&LuaHelper::AddComponentMeshCollider>("AddComponentMeshCollider")
        .function<&LuaHelper::AddComponentBoxCollider>("AddComponentBoxCollider")
        .function<&LuaHelper::AddComponentSphereCollider>("AddComponentSphereCollider")
        .function<&LuaHelper::GetMeshBoundSize>("GetMeshBoundSize");
}

}  // namespace hollin
