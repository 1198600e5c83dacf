#include "binding/registry.h"
#include "engine/anim/tween.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperCallbacks(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::ClientReset>("ClientReset")
        .function<&LuaHelper::StartCoroutine>("StartCoroutine")
        .function<&LuaHelper::StartCoroutine2>("StartCoroutine2")
        .function<&LuaHelper::TweeneronComplete>("TweeneronComplete")
        .function<&LuaHelper::SetOnMovieOver>("SetOnMovieOver")
        .function<&LuaHelper::VideoloopPointReached>("VideoloopPointReached")
        .function<&LuaHelper::VideoPrepareCompleted>("VideoPrepareCompleted")
        .function<&LuaHelper::SetOnClick>("SetOnClick");

    using Message = std::optional<std::string>;
    type.function<&LuaHelper::adapt<>>("SwoopCallback")
        .function<&LuaHelper::adapt<>>("MapNavAgentAction")
        .function<&LuaHelper::adapt<Any, Any>>("CommonEventHandler")
        .function<&LuaHelper::adapt<>>("Action")
        .function<&LuaHelper::adaptMethod<>>("Action")
        .function<&LuaHelper::adaptMethod<bool>>("ActionBool")
        .function<&LuaHelper::adaptMethod<int>>("ActionTouchDirType")
        .function<&LuaHelper::adaptMethod<Handle<SceneObject>>>("ActionGameObject")
        .function<&LuaHelper::adaptMethod<Handle<SceneObject>, Vector2>>("ActionGameObjectVector2")
        .function<&LuaHelper::adaptMethod<Handle<Transform>, int>>("ActionTransformInt")
        .function<&LuaHelper::adaptMethod<Any>>("ActionObject")
        .function<&LuaHelper::adaptMethod<Handle<Component>>>("ActionDragItem")
        .function<&LuaHelper::adaptMethod<int, Message, Message, Message, Message>>("ActionMsg")
        .function<&LuaHelper::adaptMethod<>>("QuarlAction")
        .function<&LuaHelper::adaptMethod<int>>("QuarlActionInt")
        .function<&LuaHelper::adaptMethod<bool>>("QuarlActionBool")
        .function<&LuaHelper::adaptMethod<float>>("QuarlActionFloat")
        .function<&LuaHelper::adaptMethod<std::string>>("QuarlActionString")
        .function<&LuaHelper::adaptMethod<Any>>("QuarlAction2Obj")
        .function<&LuaHelper::adaptMethod<Map<std::string, Any>>>("QuarlActionDictionary")
        .function<&LuaHelper::adaptMethod<std::string, int>>("QuarlActionStringInt")
        .function<&LuaHelper::adaptMethod<int, bool>>("QuarlActionIntBool");
}

}  // namespace hollin
