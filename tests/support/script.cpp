/*
 * Adds test helpers to a Lua machine and carries values and errors between Lua and GoogleTest.
 */
#include "support/script.h"

#include "binding/dispatch.h"
#include "binding/stack.h"
#include "support/helpers.h"

namespace hollin {
namespace {

// Level 2 makes an error point at the script line that called the helper. `fails` searches for
// plain text, so characters such as "(" or "." have no pattern meaning, and a call that succeeds
// is an error as well.
constexpr const char* prelude = R"(
function expect(actual, expected)
    local near = type(actual) == "number" and type(expected) == "number" and math.abs(actual - expected) < 1e-4
    if not near and actual ~= expected then
        error("expected " .. tostring(expected) .. ", got " .. tostring(actual), 2)
    end
end

function fails(text, fn, ...)
    local ok, message = pcall(fn, ...)
    if ok or not tostring(message):find(text, 1, true) then
        error("expected an error with '" .. text .. "', got " .. (ok and "none" or tostring(message)), 2)
    end
end
)";

int runFramesFromScript(lua_State* lua) {
    runFrames(static_cast<int>(integerAt(lua, 1)));
    return 0;
}

}  // namespace

void addTestGlobals(LuaMachine& machine) {
    machine.protect([](lua_State* lua) {
        lua_register(lua, "frames", rawFunction<runFramesFromScript>);
        luaL_loadstring(lua, prelude);
        lua_call(lua, 0, 0);
    });
}

Script::Script() {
    addTestGlobals(*this);
}

Any runOrFail(LuaMachine& machine, std::string_view chunk) {
    try {
        // An empty result stands for a chunk that returns nothing and for one that failed; the
        // recorded failure tells them apart. Exceptions other than `ScriptError` pass through.
        const std::vector<Any> results = machine.runText(chunk, "test");
        return results.empty() ? Any() : results.front();
    } catch (const ScriptError& error) {
        ADD_FAILURE() << fullTextOf(error);
        return {};
    }
}

void setGlobal(LuaMachine& machine, const std::string& global, const Any& value) {
    machine.protect([&](lua_State* lua) {
        pushAny(lua, value);
        // Takes the pushed value off the stack again.
        lua_setglobal(lua, global.c_str());
    });
}

}  // namespace hollin
