#include "binding/registry.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

template <float Vector3::*axis, auto move>
void along(Transform& transform, float from, float to, float duration) {
    move(axis, transform, from, to, duration);
}

}  // namespace

void describeHelperTweens(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::floatGradual>("floatGradual")
        .function<&LuaHelper::SpriteRendererAlphaGradual>("SpriteRendererAlphaGradual")
        .function<&LuaHelper::SetEase>("SetEase")
        .function<&along<&Vector3::x, &LuaHelper::doPingPong>>("doPingPongX")
        .function<&along<&Vector3::y, &LuaHelper::doPingPong>>("doPingPongY")
        .function<&along<&Vector3::z, &LuaHelper::doPingPong>>("doPingPongZ")
        .function<&along<&Vector3::x, &LuaHelper::doLocalPingPong>>("doLocalPingPongX")
        .function<&along<&Vector3::y, &LuaHelper::doLocalPingPong>>("doLocalPingPongY")
        .function<&along<&Vector3::z, &LuaHelper::doLocalPingPong>>("doLocalPingPongZ");
}

}  // namespace hollin
