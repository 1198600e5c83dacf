#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/callback.h"
#include "binding/lua_reference.h"

namespace hollin {

/// One Lua virtual machine, with the standard libraries, the embedded modules and every described class.
/// Only the main thread may use it. Lua is entered in protected mode only; its errors arrive as ScriptError.
class LuaMachine {
public:
    /// The load status of a chunk that `Hooks::checkChunk` refused.
    static constexpr int refusedChunk = -101;

    struct Hooks {
        /// The bytes of the script file with this name, such as "ui/Hud.lua". It serves `require` and `dofile` too.
        Callback<Bytes(const std::string& name)> readScript;

        /// Turns every chunk, except those of the embedded modules, into what is compiled; null refuses it.
        Callback<Bytes(Bytes chunk, const std::string& name)> checkChunk;

        /// Told the name of a counted reference whose count has reached 0.
        Callback<void(const std::string& name)> referenceReleased;
    };

    /// Whether the binding logs its own remarks, such as a function that was not found.
    static inline bool debugLog = false;

    explicit LuaMachine(Hooks hooks = {});
    LuaMachine(const LuaMachine&) = delete;
    ~LuaMachine();

    static LuaMachine& of(lua_State* lua);

    /// Runs `work` on an empty stack of its own, in protected mode. Raw stack operations belong in here.
    void protect(StackWork work);

    /// Both give the chunk's results.
    std::vector<Any> runFile(const std::string& name);
    std::vector<Any> runText(std::string_view chunk, const std::string& name);

    /// The function at a dotted path from the globals; empty when there is none.
    LuaFunction findFunction(const std::string& dottedName);

    /// What `require` gives, when that is a table.
    LuaTable requireModule(const std::string& name);

    /// Loads a native Lua library of the system, such as "socket.core", so that `require` finds it. False when it is
    /// not installed. Scripts cannot load native code themselves.
    bool openNativeLibrary(const std::string& name);

    /// Frees the slots of the references that were dropped since the last call. Once a frame is enough.
    void releaseDroppedReferences();

    void collectGarbage();

    /// How many references hold a slot.
    int referenceCount();

private:
    friend class LuaReference;

    void start(lua_State* lua);

    /// Both push the compiled chunk, or throw.
    void loadFile(lua_State* lua, const std::string& name) const;
    void loadChunk(lua_State* lua, Bytes chunk, const std::string& name) const;

    Hooks hooks_;
    std::shared_ptr<MachineLink> link_;
    lua_State* mainThread_;
};

}  // namespace hollin
