/*
 * Owns a Lua state and lets native code load scripts, run them and look values up in them. The
 * constructor fills the fixed registry slots first, because protect takes its error handler and
 * work runner from there, and then runs start through protect. Public operations hand protect a
 * closure that copies its results into locals outside. Dropped references queue their slot numbers
 * in link_, and releaseDroppedReferences later frees them.
 */
#include "binding/lua_machine.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "binding/class_tables.h"
#include "binding/dispatch.h"
#include "binding/embedded_modules.h"
#include "binding/machine_link.h"
#include "binding/stack.h"
#include "binding/traceback.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

/// Lua does not count native frames, so a script that recurses through callbacks would overflow the native stack.
constexpr int deepestNesting = 100;

// Counts the protect calls now open, over all machines together.
int nesting = 0;

/// Turns an error value into a pair of its text and the stack, while that stack still stands.
int describeError(lua_State* lua) {
    // The metafield is pushed merely to test for it, so the value is read at index 1 and not from
    // the top. A table without __tostring becomes "error of type table".
    const bool hasText = lua_isstring(lua, 1) || luaL_getmetafield(lua, 1, "__tostring");
    const std::string message = hasText ? displayTextAt(lua, 1) : concat("error of type ", luaL_typename(lua, 1));
    lua_createtable(lua, 2, 0);
    pushText(lua, message);
    lua_rawseti(lua, -2, 1);
    pushText(lua, tracebackOf(lua, 1));
    lua_rawseti(lua, -2, 2);
    return 1;
}

/// The error on top of the stack. When memory or the stack ran out, it is a bare text.
ScriptError errorAtTop(lua_State* lua) {
    if (!lua_istable(lua, -1)) {
        return {lua_type(lua, -1) == LUA_TSTRING ? std::string(textAt(lua, -1)) : "error in error handling", ""};
    }
    lua_rawgeti(lua, -1, 1);
    lua_rawgeti(lua, -2, 2);
    // Both texts are copied, because protect cuts the stack back while the exception leaves.
    return {std::string(textAt(lua, -2)), std::string(textAt(lua, -1))};
}

// The pointer refers to protect's own parameter, which stays in place until lua_pcall returns.
// Clearing the stack gives the first value that the work pushes index 1, which runLoadedChunk
// counts on.
int runWork(lua_State* lua) {
    const StackWork& work = *static_cast<const StackWork*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    work(lua);
    return 0;
}

int prepareRegistry(lua_State* lua) {
    // With the slots 1 to Last filled, luaL_ref hands out numbers above Last, and referenceCount
    // can tell references from fixed slots.
    for (int slot = 1; slot <= static_cast<int>(Slot::Last); ++slot) {
        lua_newtable(lua);
        lua_rawseti(lua, LUA_REGISTRYINDEX, slot);
    }
    storeInSlot(lua, Slot::Machine);
    lua_pushcfunction(lua, describeError);
    storeInSlot(lua, Slot::ErrorHandler);
    lua_pushcfunction(lua, rawFunction<runWork>);
    storeInSlot(lua, Slot::WorkRunner);
    return 0;
}

int writeToLog(lua_State* lua) {
    Log::info(textAt(lua, 1));
    return 0;
}

// Leaves the compiled chunk on the stack without running it. The "@" marks the name as a file
// name, so that Lua's messages show it as such and not as quoted source.
void compile(lua_State* lua, std::string_view chunk, const std::string& name) {
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), ("@" + name).c_str()) != 0) {
        throw ScriptError(std::string(textAt(lua, -1)), "");
    }
}

// Expects the module's name at index 1; gives no result when no embedded module fits.
int loadEmbeddedModule(lua_State* lua) {
    for (const EmbeddedModule& module : embeddedModules()) {
        if (textAt(lua, 1) == concat("hollin.", module.name)) {
            compile(lua, module.source, concat("hollin/", module.name, ".lua"));
            return 1;
        }
    }
    return 0;
}

// Needs the chunk alone on the stack: lua_call replaces it with its results, which then start at
// index 1.
std::vector<Any> runLoadedChunk(lua_State* lua) {
    lua_call(lua, 0, LUA_MULTRET);
    return anyValuesFrom(lua, 1);
}

}  // namespace

LuaMachine::LuaMachine(Hooks hooks)
    : hooks_(std::move(hooks)), link_(std::make_shared<MachineLink>()), mainThread_(luaL_newstate()) {
    link_->machine = this;
    // protect cannot serve yet, since it needs the slots that this call fills; lua_cpcall still
    // catches a failed allocation.
    if (!mainThread_ || lua_cpcall(mainThread_, prepareRegistry, this) != 0) {
        throw Error("there is not enough memory for a Lua machine");
    }
    // Captures no machine, and so does not depend on this one's lifetime.
    Log::setStackSource([] { return RunningThread::current ? tracebackOf(RunningThread::current, 0) : ""; });
    protect([this](lua_State* lua) { start(lua); });
}

LuaMachine::~LuaMachine() {
    // Finalizers run while the machine closes; to them every reference is dead already.
    link_->machine = nullptr;
    lua_close(mainThread_);
}

void LuaMachine::start(lua_State* lua) {
    luaL_openlibs(lua);
    // The direct call below finds this name at index 1, because protect gave start an empty stack.
    // It leaves the environment chunk on top, which then receives the three functions as its
    // arguments.
    lua_pushliteral(lua, "hollin.environment");
    loadEmbeddedModule(lua);
    lua_pushcfunction(lua, rawFunction<loadEmbeddedModule>);
    lua_pushcfunction(lua, rawFunction<writeToLog>);
    lua_pushcfunction(lua, [](lua_State* caller) {
        return callGuarded(caller, [](lua_State* inner) {
            of(inner).loadFile(inner, std::string(textAt(inner, 1)));
            return 1;
        });
    });
    lua_call(lua, 3, 1);

    constexpr std::pair<const char*, Slot> exports[] = {
        {"objectCache", Slot::ObjectCache},
        {"defineClass", Slot::DefineClass},
        {"joinInt64", Slot::JoinInt64},
        {"splitInt64", Slot::SplitInt64},
        {"valueTypes", Slot::ValueTypes},
        {"openNativeLibrary", Slot::OpenNativeLibrary},
        {"Vector2", Slot::Vector2},
        {"Vector3", Slot::Vector3},
        {"Vector4", Slot::Vector4},
        {"Quaternion", Slot::Quaternion},
        {"Color", Slot::Color},
    };
    for (const auto& [name, slot] : exports) {
        lua_getfield(lua, -1, name);
        storeInSlot(lua, slot);
    }
    bindNamedClasses(lua);
}

LuaMachine& LuaMachine::of(lua_State* lua) {
    pushSlot(lua, Slot::Machine);
    auto* machine = static_cast<LuaMachine*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return *machine;
}

void LuaMachine::protect(StackWork work) {
    // Inside a script coroutine the work stays on that coroutine, so that tracebacks show the way there.
    lua_State* running = RunningThread::current;
    // The order matters: looking up the machine needs a free stack slot, so lua_checkstack comes
    // first. A coroutine of another machine is passed over for this machine's main thread.
    lua_State* lua = running && lua_checkstack(running, 1) && &of(running) == this ? running : mainThread_;
    if (nesting >= deepestNesting || !lua_checkstack(lua, LUA_MINSTACK)) {
        throw ScriptError("stack overflow in calls between scripts and the client", "");
    }
    const int top = lua_gettop(lua);
    ++nesting;
    // Runs on success and on a throw alike, and also removes the handler, which lua_pcall leaves
    // on the stack.
    const ScopeExit restore([&] {
        --nesting;
        lua_settop(lua, top);
    });
    // With 3 values already on the stack, the handler lands at 4, the runner at 5 and the work
    // pointer at 6, so top + 1 is the handler.
    pushSlot(lua, Slot::ErrorHandler);
    pushSlot(lua, Slot::WorkRunner);
    lua_pushlightuserdata(lua, &work);
    if (lua_pcall(lua, 1, 0, top + 1) != 0) {
        throw errorAtTop(lua);
    }
}

void LuaMachine::loadFile(lua_State* lua, const std::string& name) const {
    Bytes chunk = hooks_.readScript(name);
    if (!chunk) {
        throw IoError("there is no script " + excerptOf(name));
    }
    loadChunk(lua, std::move(chunk), name);
}

void LuaMachine::loadChunk(lua_State* lua, Bytes chunk, const std::string& name) const {
    const Bytes body = hooks_.checkChunk ? hooks_.checkChunk(std::move(chunk), name) : chunk;
    if (!body) {
        throw ScriptError(concat("cannot load ", excerptOf(name), ": code ", refusedChunk), "");
    }
    compile(lua, textOf(body), name);
}

std::vector<Any> LuaMachine::runFile(const std::string& name) {
    std::vector<Any> results;
    protect([&](lua_State* lua) {
        loadFile(lua, name);
        results = runLoadedChunk(lua);
    });
    return results;
}

std::vector<Any> LuaMachine::runText(std::string_view chunk, const std::string& name) {
    std::vector<Any> results;
    protect([&](lua_State* lua) {
        loadChunk(lua, bytesOf(chunk), name);
        results = runLoadedChunk(lua);
    });
    return results;
}

// Keeps one value of the path on the stack at a time: for "ui.Hud.show" the globals, then ui, then
// ui.Hud, then the function. A part looked up in something that is no table ends the walk with an
// empty result instead of a Lua error.
LuaFunction LuaMachine::findFunction(const std::string& dottedName) {
    LuaFunction found;
    protect([&](lua_State* lua) {
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        for (const std::string& part : split(dottedName, ".")) {
            if (!lua_istable(lua, -1)) {
                return;
            }
            lua_getfield(lua, -1, part.c_str());
            lua_remove(lua, -2);
        }
        if (lua_isfunction(lua, -1)) {
            found = LuaFunction(std::make_shared<LuaReference>(lua, -1, dottedName));
        }
    });
    if (!found && debugLog) {
        Log::info(concat("Lua function ", dottedName, " was not found"));
    }
    return found;
}

// A failing require leaves as a ScriptError, while a module that gives something else, such as
// true, yields an empty LuaTable.
LuaTable LuaMachine::requireModule(const std::string& name) {
    LuaTable module;
    protect([&](lua_State* lua) {
        lua_getglobal(lua, "require");
        pushText(lua, name);
        lua_call(lua, 1, 1);
        if (lua_istable(lua, -1)) {
            module = LuaTable(std::make_shared<LuaReference>(lua, -1, name));
        }
    });
    return module;
}

bool LuaMachine::openNativeLibrary(const std::string& name) {
    bool opened = false;
    protect([&](lua_State* lua) {
        pushSlot(lua, Slot::OpenNativeLibrary);
        pushText(lua, name);
        lua_call(lua, 1, 1);
        opened = lua_toboolean(lua, -1);
    });
    return opened;
}

void LuaMachine::releaseDroppedReferences() {
    if (link_->droppedSlots.size() > 0) {
        protect([this](lua_State* lua) {
            // Unreferencing changes the registry, so it happens here and not in
            // LuaReference::dispose, which may run on another thread or in a finalizer.
            while (const std::optional<int> slot = link_->droppedSlots.tryPop()) {
                luaL_unref(lua, LUA_REGISTRYINDEX, *slot);
            }
        });
    }
}

void LuaMachine::collectGarbage() {
    // The first cycle finalizes userdata, whose objects drop references; the second frees what those held.
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Slots go first, since a value still held by the registry would survive the cycle.
        releaseDroppedReferences();
        protect([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT, 0); });
    }
    // Frees the slots that finalizers of the second cycle dropped; what those held waits for a
    // later collection.
    releaseDroppedReferences();
}

int LuaMachine::referenceCount() {
    int count = 0;
    protect([&](lua_State* lua) {
        // A free slot holds the number of the next free one.
        for (lua_pushnil(lua); lua_next(lua, LUA_REGISTRYINDEX); lua_pop(lua, 1)) {
            const bool isReference = lua_type(lua, -2) == LUA_TNUMBER && lua_tonumber(lua, -2) > int(Slot::Last);
            // A reference to a number would look like a free slot and is not counted. A dropped
            // reference counts until its slot is released.
            count += isReference && lua_type(lua, -1) != LUA_TNUMBER ? 1 : 0;
        }
    });
    return count;
}

}  // namespace hollin
