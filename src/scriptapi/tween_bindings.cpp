/*
 * Registers LuaHelper's fades, easing and back-and-forth movements. The movements take their axis
 * as a pointer to a member in C++, so scripts get one function per axis instead, for world and for
 * local coordinates.
 */
#include "binding/registry.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// Axis and movement are template arguments, which makes each combination a function of its own
// that can be registered by address. With y and doPingPong, the call (transform, 0, 5, 1) becomes
// doPingPong(&Vector3::y, transform, 0, 5, 1).
template <float Vector3::*axis, auto move>
void along(Transform& transform, float from, float to, float duration) {
    move(axis, transform, from, to, duration);
}

}  // namespace

void describeHelperTweens(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::floatGradual>("floatGradual", "start, end, duration, callback(value)")
        .function<&LuaHelper::SpriteRendererAlphaGradual>("SpriteRendererAlphaGradual", "parent, start, end, duration")
        .function<&LuaHelper::SetEase>("SetEase", "tween, ease")
        .function<&along<&Vector3::x, &LuaHelper::doPingPong>>("doPingPongX", "transform, from, to, duration")
        .function<&along<&Vector3::y, &LuaHelper::doPingPong>>("doPingPongY", "transform, from, to, duration")
        .function<&along<&Vector3::z, &LuaHelper::doPingPong>>("doPingPongZ", "transform, from, to, duration")
        .function<&along<&Vector3::x, &LuaHelper::doLocalPingPong>>("doLocalPingPongX", "transform, from, to, duration")
        .function<&along<&Vector3::y, &LuaHelper::doLocalPingPong>>("doLocalPingPongY", "transform, from, to, duration")
        .function<&along<&Vector3::z, &LuaHelper::doLocalPingPong>>("doLocalPingPongZ",
                                                                    "transform, from, to, duration");
}

}  // namespace hollin
