/*
 * Times the bound position accessors that scripts call against the same accessors written by hand
 * with the Lua C API. loopOf generates a Lua loop of 10,000 calls for either kind, and
 * measureAccessors uses the bound loop three times: for its time relative to the hand-written one,
 * for native allocations, and for growth of Lua's heap.
 */
#include "binding/registry.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "support/script.h"

namespace hollin {
namespace {

constexpr const char* metatable = "TransformByHand";

// The userdata holds a pointer, hence the double dereference. luaL_checkudata raises a Lua error
// if argument 1 has another metatable.
Transform& transformAt(lua_State* lua) {
    return **static_cast<Transform**>(luaL_checkudata(lua, 1, metatable));
}

float floatAt(lua_State* lua, int index) {
    return static_cast<float>(luaL_checknumber(lua, index));
}

int setByHand(lua_State* lua) {
    transformAt(lua).setPosition({floatAt(lua, 2), floatAt(lua, 3), floatAt(lua, 4)});
    return 0;
}

// Three results in the order x, y, z. The loop passes the setter's arguments here too, and they
// are ignored.
int getByHand(lua_State* lua) {
    const Vector3 position = transformAt(lua).position();
    lua_pushnumber(lua, position.x);
    lua_pushnumber(lua, position.y);
    lua_pushnumber(lua, position.z);
    return 3;
}

// Lua gets the address and no ownership, so the transform must outlive the calls. The userdata
// stays on the stack below its metatable, hence index -2, until lua_setglobal pops it.
void bindByHand(lua_State* lua, Transform& transform) {
    *static_cast<Transform**>(lua_newuserdata(lua, sizeof(Transform*))) = &transform;
    luaL_newmetatable(lua, metatable);
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "byHand");
    lua_register(lua, "SetPos", setByHand);
    lua_register(lua, "GetPos", getByHand);
}

/// A function that makes 10,000 calls, and gives the kilobytes by which they grew Lua's heap.
LuaFunction loopOf(Script& script, const std::string& function, const std::string& target) {
    // For "LuaHelper.SetPos" and "object.transform" both lookups happen once, in the local
    // statement, so the loop times the calls alone. Each use redefines the global `loop`; the
    // caller relies on a LuaFunction still meaning the loop it was fetched from.
    script.run(
        concat("function loop() local call, target, before = ", function, ", ", target, R"(, collectgarbage("count")
        for i = 1, 10000 do call(target, i, 2, 3) end
        return collectgarbage("count") - before end)"));
    return script.findFunction("loop");
}

void measureAccessors() {
    const Handle<SceneObject> object = SceneObject::create();
    Script script;
    script.set("object", object);
    script.protect([&](lua_State* lua) { bindByHand(lua, object->transform()); });
    // With the collector stopped, the heap count cannot fall during a loop and hide garbage.
    // `idle` gives the allocations of merely calling a function, which are subtracted below.
    script.run("collectgarbage('stop'); function idle() return 0 end");
    const LuaFunction idle = script.findFunction("idle");

    for (const std::string member : {"SetPos", "GetPos"}) {
        const LuaFunction byHand = loopOf(script, member, "byHand");
        for (const std::string target : {"object", "object.transform"}) {
            const LuaFunction bound = loopOf(script, "LuaHelper." + member, target);
            const std::string call = concat(member, "(", target, ")");
            report(call + " / hand-written Lua C function",
                   secondsPerCall([&] { bound(); }) / secondsPerCall([&] { byHand(); }), Goal::atMost(1.5));
            report(call + ": allocations in 10,000 calls",
                   allocationsOf([&] { bound(); }) - allocationsOf([&] { idle(); }), Goal::atMost(0));
            report(call + ": KB of Lua heap in 10,000 calls", *bound().at(0).number(), Goal::atMost(0));
        }
    }
}

const Benchmark accessors("transform accessors", measureAccessors);

}  // namespace
}  // namespace hollin
