#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/callback.h"
#include "binding/lua_reference.h"

namespace hollin {

/// The callback of a sender and its event's arguments.
using CommonEventHandler = Callback<void(Any, Any)>;

/// A class without members, kept with the script profiler's name; the profile itself is in `LuaProfiler`.
class LuaProfilerUtil {};

/// The script host: owns the one Lua machine, runs script files, and holds the globals through which the client calls
/// the scripts. A script's error reaches the caller as a ScriptError. Main thread only.
class LuaScriptMgr {
public:
    /// Both are null before `create` and after the quit.
    static inline std::shared_ptr<LuaScriptMgr> Instance;
    static inline std::shared_ptr<LuaMachine> lua;

    /// The dispatch globals. Each is empty, and calling it does nothing, until the main script has run and from a
    /// client reset until it has run again.
    static inline LuaFunction LuaSendEvent;
    static inline LuaFunction LuaLog;
    static inline LuaFunction LuaError;
    static inline LuaFunction LuaApplicationQuit;
    static inline LuaFunction LuaComponentAwake;
    static inline LuaFunction LuaComponentStart;
    static inline LuaFunction LuaComponentOnEnable;
    static inline LuaFunction LuaComponentOnDisable;
    static inline LuaFunction LuaComponentOnDestroy;
    static inline LuaFunction LuaComponentCall;
    static inline LuaFunction LuaComponentDragReceive;
    static inline LuaFunction LuaComponentOnPressed;
    static inline LuaFunction LuaComponentOnVisible;

    /// Makes a new host and machine in place of any earlier ones. Throws a StateError while a script is running.
    static void create();

    /// True while the client is serving a script's call.
    static bool isScriptRunning();

    /// Hands an id of `EventCode` and its values to "EventManager.SendEvent". Without that global the event is dropped.
    static void SendEventToLua(const std::vector<Any>& event);

    /// Gives back one count of the reference, and empties the variable.
    static void SafeRelease(LuaFunction& function);

    void Start();

    /// Runs the main script and fetches the dispatch globals.
    void OnBundleLoaded();

    /// Runs the file, unless `fileList` names it.
    void DoFile(const std::string& fileName);

    /// The function at a dotted name; empty, and logged, when there is none. A name is looked up once: later calls
    /// count the same reference again, until it has been released as often.
    LuaFunction GetLuaFunction(const std::string& name);
    void RemoveLuaRes(const std::string& name) { dict.erase(name); }

    void Update();
    void LateUpdate();

    /// No script runs in a fixed step.
    void FixedUpdate() {}

    /// Lets go of every fetched function. The machine stays, with all that the scripts have loaded.
    void Clear();

    /// The files that `DoFile` skips. The client puts none there, so every file runs each time it is asked for; `Start`
    /// and `Clear` empty it.
    std::unordered_set<std::string> fileList;

    void AttachProfiler();
    void DetachProfiler();
    void PrintProfiler();

    /// Opens those of the native script libraries that are installed.
    void OpenLibs();

private:
    struct DispatchGlobal {
        const char* name;
        LuaFunction* holder;
    };

    static void destroyHost();
    std::vector<DispatchGlobal> dispatchGlobals();
    void callProfiler(const std::string& function);

    std::unordered_map<std::string, LuaFunction> dict;
    LuaFunction updateFunc;
    LuaFunction lateUpdateFunc;
    LuaFunction fixedUpdateFunc;
    LuaFunction LuaLateOverUpdate;
    LuaTable profiler;
};

}  // namespace hollin
