/*
 * Finds, adds and binds the script components of scene objects for Lua. A lookup reads its object
 * and prefix first and then walks the components. Binding runs script code that can destroy a
 * component, so a handle is tested again after its bind before it is used. A search that finds
 * nothing returns no values.
 */
#include "base/scope_exit.h"
#include "base/text.h"
#include "binding/registry.h"
#include "core/cs_lua_component.h"
#include "core/sys_call.h"

namespace hollin {
namespace {

using Script = Handle<CSLuaComponent>;

/// The arguments of a lookup. Binding a component runs a script, which may destroy any of those still to be tested.
struct Lookup {
    explicit Lookup(lua_State* lua) : object(Parameter<SceneObject&>::get(lua, 1)), prefix(textAt(lua, 2)) {}

    // A component without a type name never matches, even for an empty prefix. Only the beginning
    // counts, so "ui.Shop" also finds "ui.ShopItem".
    bool matches(const Script& script) const {
        return script && script->luaFullTypeName && script->luaFullTypeName->starts_with(prefix);
    }

    SceneObject& object;
    std::string prefix;
};

/// Says whether the component is still there afterwards.
bool bindScript(const Script& script) {
    if (script) {
        script->bind();
    }
    return static_cast<bool>(script);
}

/// Pushes the component's instance id, when it is there, and gives the number of values pushed.
int pushId(lua_State* lua, const Script& script) {
    luaL_checkstack(lua, LUA_MINSTACK, "too many components");
    // The id is read after binding, and only from a component that survived it.
    return bindScript(script) ? pushResult(lua, script->luaComponentObject) : 0;
}

}  // namespace

// Returns the total number of results, the number of arguments, then each name and value. Two
// arguments give 6, 2, name, value, name, value.
int SysCall::GetLuaComponentArgs(lua_State* lua) {
    const auto arguments = Parameter<CSLuaComponent&>::get(lua, 1).argObjs.snapshot();
    const int count = static_cast<int>(arguments.size());
    luaL_checkstack(lua, 2 * count + LUA_MINSTACK, "too many arguments");
    pushValue(lua, 2 * count + 2);
    pushValue(lua, count);
    for (const auto& argument : arguments) {
        pushValue(lua, required(argument, "an argument").name);
        pushValue(lua, argument->value);
    }
    return 2 * count + 2;
}

int SysCall::AddLuaComponent(lua_State* lua) {
    SceneObject& object = Parameter<SceneObject&>::get(lua, 1);
    // Turns "ui.Shop" into "ui/Shop", the form that `luaScript` is compared with.
    const std::string path = replaceAll(textAt(lua, 2), ".", "/");
    for (const Script& script : object.getComponents<CSLuaComponent>()) {
        if (script->luaScript == path) {
            destroy(script);
            break;
        }
    }
    CSLuaComponent::PreLuaScript = path;
    // The path stays set through addComponent and the binding in pushId, and is cleared on every
    // way out, an exception included.
    const ScopeExit forget([] { CSLuaComponent::PreLuaScript.reset(); });
    return pushId(lua, object.addComponent<CSLuaComponent>());
}

int SysCall::GetLuaComponent(lua_State* lua) {
    const Lookup lookup(lua);
    for (const Script& script : lookup.object.getComponents<CSLuaComponent>()) {
        // Binds before testing, so components ahead of the match are bound too. The separate test
        // for an empty prefix admits unnamed ones.
        if (bindScript(script) && (lookup.prefix.empty() || lookup.matches(script))) {
            return pushId(lua, script);
        }
    }
    return 0;
}

int SysCall::GetCsComponent(lua_State* lua) {
    const Lookup lookup(lua);
    for (const Script& script : lookup.object.getComponents<CSLuaComponent>()) {
        // Tests before binding, so only the chosen component is bound.
        if (lookup.prefix.empty() || lookup.matches(script)) {
            return bindScript(script) ? pushResult(lua, script) : 0;
        }
    }
    return 0;
}

int SysCall::GetLuaComponents(lua_State* lua) {
    const Lookup lookup(lua);
    int count = 0;
    for (const Script& script : lookup.object.getComponents<CSLuaComponent>()) {
        count += lookup.matches(script) ? pushId(lua, script) : 0;
    }
    return count;
}

int SysCall::GetLuaComponentInChildren(lua_State* lua) {
    const Lookup lookup(lua);
    const Script first = lookup.object.getComponentInChildren<CSLuaComponent>();
    return lookup.matches(first) ? pushId(lua, first) : 0;
}

int SysCall::GetLuaComponentsInChildren(lua_State* lua) {
    const Lookup lookup(lua);
    int count = 0;
    for (const Script& script : lookup.object.getComponentsInChildren<CSLuaComponent>(Inactive::Include)) {
        // Binds each component, matching or not, before its name is tested.
        count += bindScript(script) && lookup.matches(script) ? pushId(lua, script) : 0;
    }
    return count;
}

}  // namespace hollin
