#include "binding/registry.h"
#include "engine/anim/tween.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperCallbacks(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::ClientReset>("ClientReset")
        .function<&LuaHelper::StartCoroutine>("StartCoroutine", "self, function")
        .function<&LuaHelper::StartCoroutine2>("StartCoroutine2", "self, delay, function")
        .function<&LuaHelper::TweeneronComplete>("TweeneronComplete", "tween, function")
        .function<&LuaHelper::SetOnMovieOver>("SetOnMovieOver", "object, function")
        .function<&LuaHelper::VideoloopPointReached>("VideoloopPointReached", "object, function")
        .function<&LuaHelper::VideoPrepareCompleted>("VideoPrepareCompleted", "object, function")
        .function<&LuaHelper::SetOnClick>("SetOnClick", "object, instanceId");

    using Message = std::optional<std::string>;
    type.function<&LuaHelper::adapt<>>("SwoopCallback", "function")
        .function<&LuaHelper::adapt<>>("MapNavAgentAction", "function")
        .function<&LuaHelper::adapt<Any, Any>>("CommonEventHandler", "function")
        .calledWith("sender, arguments")
        .function<&LuaHelper::adapt<>>("Action", "function")
        .function<&LuaHelper::adaptMethod<>>("Action", "self, function")
        .function<&LuaHelper::adaptMethod<bool>>("ActionBool", "self, function")
        .calledWith("value")
        .function<&LuaHelper::adaptMethod<int>>("ActionTouchDirType", "self, function")
        .calledWith("direction")
        .function<&LuaHelper::adaptMethod<Handle<SceneObject>>>("ActionGameObject", "self, function")
        .calledWith("object")
        .function<&LuaHelper::adaptMethod<Handle<SceneObject>, Vector2>>("ActionGameObjectVector2", "self, function")
        .calledWith("object, vector")
        .function<&LuaHelper::adaptMethod<Handle<Transform>, int>>("ActionTransformInt", "self, function")
        .calledWith("transform, number")
        .function<&LuaHelper::adaptMethod<Any>>("ActionObject", "self, function")
        .calledWith("value")
        .function<&LuaHelper::adaptMethod<Handle<Component>>>("ActionDragItem", "self, function")
        .calledWith("dragItem")
        .function<&LuaHelper::adaptMethod<int, Message, Message, Message, Message>>("ActionMsg", "self, function")
        .calledWith("type, typeTag, message1, message2, message3")
        .function<&LuaHelper::adaptMethod<>>("QuarlAction", "self, function")
        .function<&LuaHelper::adaptMethod<int>>("QuarlActionInt", "self, function")
        .calledWith("value")
        .function<&LuaHelper::adaptMethod<bool>>("QuarlActionBool", "self, function")
        .calledWith("value")
        .function<&LuaHelper::adaptMethod<float>>("QuarlActionFloat", "self, function")
        .calledWith("value")
        .function<&LuaHelper::adaptMethod<std::string>>("QuarlActionString", "self, function")
        .calledWith("text")
        .function<&LuaHelper::adaptMethod<Any>>("QuarlAction2Obj", "self, function")
        .calledWith("value")
        .function<&LuaHelper::adaptMethod<Map<std::string, Any>>>("QuarlActionDictionary", "self, function")
        .calledWith("map")
        .function<&LuaHelper::adaptMethod<std::string, int>>("QuarlActionStringInt", "self, function")
        .calledWith("text, number")
        .function<&LuaHelper::adaptMethod<int, bool>>("QuarlActionIntBool", "self, function")
        .calledWith("number, value");
}

}  // namespace hollin
