/*
 * Measures the cost of bound Lua calls and field reads, and the allocations of a scene in which
 * nothing happens. For the first, one Tally is reached both through the binding registry and
 * through userdata written by hand against the Lua C API, and the same loop text runs on each. For
 * the second, idle components and waiting routines are created before the counting starts.
 */
#include <cstring>

#include "binding/registry.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

struct Tally : AnyObject {
    // Adding just the lowest bit keeps the total small: 10,000 calls add 5,000, where adding i
    // itself would add 50,005,000 and overflow an int within 43 loops.
    int add(int amount) { return total += amount & 1; }

    int total = 0;
};

Tally& tallyAt(lua_State* lua, const char* metatable) {
    // The userdata holds a pointer to the Tally, hence the double dereference. A value with
    // another metatable raises a Lua error.
    return **static_cast<Tally**>(luaL_checkudata(lua, 1, metatable));
}

int addByHand(lua_State* lua) {
    lua_pushinteger(lua, tallyAt(lua, "TallyMethods").add(static_cast<int>(luaL_checkinteger(lua, 2))));
    return 1;
}

int indexByHand(lua_State* lua) {
    const Tally& tally = tallyAt(lua, "TallyFields");
    if (std::strcmp(luaL_checkstring(lua, 2), "total") != 0) {
        return 0;
    }
    lua_pushinteger(lua, tally.total);
    return 1;
}

/// Makes the global `name` a userdata whose `__index` is the value on top of the stack.
void wrapByHand(lua_State* lua, Tally& tally, const char* name) {
    *static_cast<Tally**>(lua_newuserdata(lua, sizeof(Tally*))) = &tally;
    luaL_newmetatable(lua, name);
    // The stack now holds the value, the userdata and the metatable, so -3 is the value. The calls
    // below pop all but that value.
    lua_pushvalue(lua, -3);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, name);
}

double secondsOfLoop(Script& script, const std::string& object, const std::string& statement) {
    // The local keeps the lookup of the global out of the 10,000 rounds.
    script.run(
        concat("function loop() local object, sum = ", object, ", 0; for i = 1, 10000 do ", statement, " end end"));
    const LuaFunction loop = script.findFunction("loop");
    return secondsPerCall([&] { loop(); });
}

void measureCalls() {
    Registry().object<Tally>("Tally").function<&Tally::add>("add").property<&Tally::total>("total");
    // The handmade userdata does not own the Tally, so it is declared before the script and
    // outlives it.
    const auto tally = std::make_shared<Tally>();
    Script script;
    script.set("bound", tally);
    script.protect([&](lua_State* lua) {
        lua_newtable(lua);
        lua_pushcfunction(lua, addByHand);
        lua_setfield(lua, -2, "add");
        wrapByHand(lua, *tally, "TallyMethods");
        lua_pushcfunction(lua, indexByHand);
        wrapByHand(lua, *tally, "TallyFields");
    });

    const std::string call = "sum = sum + object:add(i)";
    const std::string read = "sum = sum + object.total";
    report("Bound method call / hand-written Lua C function",
           secondsOfLoop(script, "bound", call) / secondsOfLoop(script, "TallyMethods", call), Goal::atMost(1));
    report("Bound field read / hand-written Lua C function",
           secondsOfLoop(script, "bound", read) / secondsOfLoop(script, "TallyFields", read), Goal::atMost(1));
}

class Idler : public Component {};

Routine waitForEver(float pause) {
    while (true) {
        co_await seconds(pause);
    }
}

void measureIdleFrame() {
    for (int i = 0; i < 10'000; ++i) {
        const Handle<Idler> idler = SceneObject::create("idle")->addComponent<Idler>();
        if (i < 1'000) {
            // The pauses alternate between 0 seconds for even i and 1 second for odd i.
            idler->startRoutine(waitForEver(static_cast<float>(i % 2)));
        }
    }
    // Lets the new objects and routines run before the counting, so that work of their first
    // frames is left out.
    runFrames(2);
    report("Allocations in 100 frames of 10,000 idle objects and 1,000 waiting routines",
           allocationsOf([] { runFrames(100); }), Goal::atMost(0));
}

const Benchmark calls("binding calls", measureCalls);
const Benchmark idleFrame("idle frame", measureIdleFrame);

}  // namespace
}  // namespace hollin
