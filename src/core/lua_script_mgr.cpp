/*
 * Runs the scripts' side of the client through one host object and one Lua machine, which are
 * created and destroyed together. OnBundleLoaded runs the main script, then looks up the global
 * functions the client calls and stores them in holders. Lookups go through a cache of counted
 * references, and the machine's release hook removes a name from that cache. Clear undoes the
 * fetching but keeps the machine.
 */
#include "core/lua_script_mgr.h"

#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "binding/dispatch.h"
#include "binding/lua_machine.h"
#include "binding/stack.h"
#include "core/lua_const.h"
#include "core/script_chunk.h"
#include "core/sys_call.h"
#include "diagnostics/lua_profiler.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

/// Replaces the table on top of the stack by one of its fields.
void descend(lua_State* lua, std::string_view field) {
    // Raw access skips metatables and needs a table on top; pushTable checks this at each level
    // before it goes further down.
    pushText(lua, field);
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
}

bool pushTable(lua_State* lua, const std::string& path) {
    const std::vector<std::string> parts = split(path, ".");
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    for (const std::string& part : parts) {
        descend(lua, part);
        if (!lua_istable(lua, -1)) {
            // For the path "A.B", a missing A is logged as "A" and a missing B as "A.B". Comparing
            // addresses tells the first part from a later one with the same text.
            SLog::error(concat("Push lua table ", &part == &parts.front() ? part : path, " failed "));
            return false;
        }
    }
    return true;
}

// Splits at the last dot: "EventManager.SendEvent" looks for the field "SendEvent" in the table
// "EventManager". A name without a dot, or whose only dot comes first, is read as a plain global.
// On failure the last value looked up stays on the stack.
bool pushFunction(lua_State* lua, const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        lua_getglobal(lua, name.c_str());
    } else if (pushTable(lua, name.substr(0, dot))) {
        descend(lua, name.substr(dot + 1));
    } else {
        return false;
    }
    return lua_isfunction(lua, -1);
}

void forgetReleased(const std::string& name) {
    // The machine's hook can outlive the host object, since destroyHost drops Instance before the
    // machine.
    if (LuaScriptMgr::Instance) {
        LuaScriptMgr::Instance->RemoveLuaRes(name);
    }
}

}  // namespace

void LuaScriptMgr::create() {
    if (isScriptRunning()) {
        throw StateError("the script host cannot be replaced while a script is running");
    }
    if (Instance) {
        destroyHost();
    } else {
        // Registered when there is no host yet; a replacement relies on the handler that the first
        // creation left in place.
        FrameLoop::atShutDown(destroyHost);
    }
    lua = std::make_shared<LuaMachine>(LuaMachine::Hooks{
        .readScript = ResourceManager::LoadLuaFileContent,
        .checkChunk = checkScriptChunk,
        .referenceReleased = forgetReleased,
    });
    Instance = std::make_shared<LuaScriptMgr>();
    lua->protect([](lua_State* stack) { SysCall::registerFunc(stack); });
    if (LuaConst::openLuaSocket) {
        lua->openNativeLibrary("socket.core");
    }
}

void LuaScriptMgr::destroyHost() {
    // Clear has to run while both pointers are set, because it collects garbage through the
    // machine.
    Instance->Clear();
    Instance = nullptr;
    lua = nullptr;
}

bool LuaScriptMgr::isScriptRunning() {
    return RunningThread::current != nullptr;
}

void LuaScriptMgr::SendEventToLua(const std::vector<Any>& event) {
    LuaSendEvent.call(event);
}

void LuaScriptMgr::SafeRelease(LuaFunction& function) {
    // The variable is emptied before the release, and the local keeps the reference alive until
    // release() returns, even if the hook erases the cache entry meanwhile. An empty variable is
    // left alone.
    if (const LuaFunction released = std::exchange(function, nullptr)) {
        released.sharedObject()->release();
    }
}

void LuaScriptMgr::Start() {
    lua->collectGarbage();
    dict.clear();
    fileList.clear();
}

/// In the order of fetching. The value helpers have no holder: the cache alone keeps them.
std::vector<LuaScriptMgr::DispatchGlobal> LuaScriptMgr::dispatchGlobals() {
    // OnBundleLoaded fills these holders and Clear empties them from the same list, so a global
    // added here gets both.
    std::vector<DispatchGlobal> globals = {
        {"EventManager.SendEvent", &LuaSendEvent},
        {"LuaLog", &LuaLog},
        {"LuaError", &LuaError},
        {"LuaCompAwake", &LuaComponentAwake},
        {"LuaCompStart", &LuaComponentStart},
        {"LuaCompOnPressed", &LuaComponentOnPressed},
        {"LuaCompOnEnable", &LuaComponentOnEnable},
        {"LuaCompOnDisable", &LuaComponentOnDisable},
        {"LuaCompOnDestroy", &LuaComponentOnDestroy},
        {"LuaCompOnVisible", &LuaComponentOnVisible},
        {"LuaCompCall", &LuaComponentCall},
        {"LuaCompDragReceive", &LuaComponentDragReceive},
        {"ApplicationQuit", &LuaApplicationQuit},
    };
    for (const char* helper : {"Vector3.Get", "Vector2.Get", "Vector4.Get", "Quaternion.Get", "Color.Get", "Ray.Get",
                               "Bounds.Get", "Vector3.New", "Vector2.New", "Vector4.New", "Quaternion.New",
                               "Raycast.New", "Color.New", "Ray.New", "Touch.New", "Bounds.New"}) {
        globals.push_back({helper, nullptr});
    }
    globals.push_back({"LuaUpdate", &updateFunc});
    globals.push_back({"LuaLateUpdate", &lateUpdateFunc});
    globals.push_back({"LuaFixedUpdate", &fixedUpdateFunc});
    globals.push_back({"LuaLateOverUpdate", &LuaLateOverUpdate});
    return globals;
}

void LuaScriptMgr::OnBundleLoaded() {
    // Must come before the lookups, which search the globals as they stand after this script.
    DoFile("base/GameInit.lua");
    for (const auto& [name, holder] : dispatchGlobals()) {
        // Entries without a holder are fetched too, which puts them in the cache. A missing
        // function leaves its holder empty.
        const LuaFunction function = GetLuaFunction(name);
        if (holder) {
            *holder = function;
        }
    }
}

void LuaScriptMgr::DoFile(const std::string& fileName) {
    if (!fileList.contains(fileName)) {
        lua->runFile(fileName);
    }
}

LuaFunction LuaScriptMgr::GetLuaFunction(const std::string& name) {
    if (const auto cached = dict.find(name); cached != dict.end()) {
        // Each fetch adds a count, so every caller owes a release of its own, as through
        // SafeRelease.
        cached->second.sharedObject()->addReference();
        return cached->second;
    }
    LuaFunction function;
    lua->protect([&](lua_State* stack) {
        if (pushFunction(stack, name)) {
            function = LuaFunction(std::make_shared<LuaReference>(stack, -1, name));
        }
    });
    // A miss is not cached: a function defined later can still be found, and each request until
    // then logs again.
    if (function) {
        dict.emplace(name, function);
    } else {
        SLog::error("Lua function not exists:" + excerptOf(name));
    }
    return function;
}

void LuaScriptMgr::Update() {
    // Also when the script fails: an error in every frame must not let the references pile up.
    const ScopeExit release([] { runGuarded([] { lua->releaseDroppedReferences(); }); });
    // The guard above fires once this call has returned or thrown, so references dropped during
    // the frame's script are included.
    updateFunc();
}

void LuaScriptMgr::LateUpdate() {
    lateUpdateFunc();
}

void LuaScriptMgr::Clear() {
    // The cache is moved out first, so a RemoveLuaRes during dispose() erases from the new, empty
    // map and not from the one being walked.
    for (const auto& [name, function] : std::exchange(dict, {})) {
        function.sharedObject()->dispose();
    }
    for (const DispatchGlobal& global : dispatchGlobals()) {
        if (global.holder) {
            *global.holder = nullptr;
        }
    }
    fileList.clear();
    lua->collectGarbage();
}

void LuaScriptMgr::AttachProfiler() {
    if (!profiler) {
        profiler = lua->requireModule("hollin.profiler");
    }
    callProfiler("start");
}

void LuaScriptMgr::DetachProfiler() {
    if (profiler) {
        // The stop call needs the table, since callProfiler does nothing once the variable is
        // empty.
        callProfiler("stop");
        profiler = nullptr;
        LuaProfiler::Clear();
    }
}

void LuaScriptMgr::PrintProfiler() {
    callProfiler("print");
}

void LuaScriptMgr::callProfiler(const std::string& function) {
    if (profiler) {
        // Passes the module as its own first argument, like the Lua call profiler:start().
        profiler.function(function)(profiler);
    }
}

void LuaScriptMgr::OpenLibs() {
    for (const char* library : {"pb", "sproto.core", "protobuf.c", "lpeg", "bit", "socket.core"}) {
        lua->openNativeLibrary(library);
    }
}

}  // namespace hollin
