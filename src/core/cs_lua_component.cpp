#include "core/cs_lua_component.h"

#include "core/lua_script_mgr.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace hollin {

std::shared_ptr<Object> LuaObjArgs::object() const {
    Object* target = value.objectAs<Object>();
    return target ? sharedOf(*target) : nullptr;
}

void CSLuaComponent::bind() {
    if (awakeDone) {
        return;
    }
    if (!std::exchange(argumentsIndexed_, true)) {
        indexArguments();
    }
    awakeDone = true;
    isDestroyed = false;
    if (luaScript.empty()) {
        luaScript = std::exchange(PreLuaScript, std::nullopt).value_or("");
    }
    if (luaScript.empty()) {
        return;
    }
    luaScriptName = luaScript.substr(luaScript.rfind('/') + 1);
    if (LuaScriptMgr::LuaComponentAwake) {
        createInstance();
    } else {
        awakeDone = false;
    }
}

void CSLuaComponent::indexArguments() {
    for (const auto& entry : argObjs.snapshot()) {
        const LuaObjArgs& argument = required(entry, "an argument");
        if (!dic->tryAdd(argument.name, argument.value)) {
            SLog::error("字段命名重复:" + name() + "->" + argument.name);
        }
    }
}

void CSLuaComponent::createInstance() {
    std::vector<Any> arguments = {luaScript, luaTag, Handle(this), 2 * argObjs.size()};
    for (const auto& argument : argObjs) {
        arguments.emplace_back(required(argument, "an argument").name);
        arguments.push_back(argument->value);
    }
    const std::vector<Any> results = LuaScriptMgr::LuaComponentAwake.call(arguments);
    if (results.size() < 2 || !results[0].number() || !(results[1].isAbsent() || results[1].getIf<std::string>())) {
        throw CastError("LuaCompAwake must give a number and a text or nil for " + luaScript);
    }
    luaComponentObject = *results[0].number();
    luaFullTypeName = results[1].isAbsent() ? std::nullopt : std::optional(results[1].text());
    luaArgs = {luaScript, luaComponentObject, false};
}

void CSLuaComponent::forward(const LuaFunction& dispatcher) const {
    if (!luaScript.empty()) {
        dispatcher.call(luaArgs);
    }
}

void CSLuaComponent::onStart() {
    if (const Handle<Canvas> canvas = sceneObject().getComponent<Canvas>()) {
        canvas->overrideSorting = true;
    }
    forward(LuaScriptMgr::LuaComponentStart);
}

void CSLuaComponent::onEnable() {
    forward(LuaScriptMgr::LuaComponentOnEnable);
}

void CSLuaComponent::onDisable() {
    forward(LuaScriptMgr::LuaComponentOnDisable);
}

void CSLuaComponent::onDestroy() {
    if (std::exchange(isDestroyed, true)) {
        return;
    }
    try {
        forward(LuaScriptMgr::LuaComponentOnDestroy);
    } catch (const std::exception& error) {
        Log::error(fullTextOf(error));
    }
}

void CSLuaComponent::callLuaFunction(const std::string& funtionName, const std::optional<std::string>& args) {
    if (luaScript.empty() || !LuaScriptMgr::LuaComponentCall) {
        return;
    }
    // Held here, since a script may put other arrays in the shared fields while it runs.
    const Array<Any> arguments = callArgs;
    arguments[0] = luaComponentObject;
    arguments[1] = funtionName;
    arguments[2] = args;
    LuaScriptMgr::LuaComponentCall.call({arguments.data(), static_cast<std::size_t>(arguments.size())});
}

void CSLuaComponent::DragReveive(Handle<Component> item) {
    if (luaScript.empty() || !LuaScriptMgr::LuaComponentDragReceive) {
        return;
    }
    const Array<Any> arguments = dragArgs;
    arguments[0] = luaComponentObject;
    arguments[1] = item;
    // The receiver always gets nil last, whatever a script may have left there.
    arguments[2] = Any();
    LuaScriptMgr::LuaComponentDragReceive.call({arguments.data(), static_cast<std::size_t>(arguments.size())});
}

}  // namespace hollin
