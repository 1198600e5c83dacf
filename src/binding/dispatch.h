#pragma once

#include <utility>

#include "binding/class_description.h"

// The way from Lua into native code. Nothing on it may use `catch (...)`, which would swallow Lua's own errors.

namespace hollin {

/// Marks the Lua thread whose call native code is serving.
class RunningThread {
public:
    static inline lua_State* current = nullptr;

    explicit RunningThread(lua_State* lua) : outer_(std::exchange(current, lua)) {}
    RunningThread(const RunningThread&) = delete;
    ~RunningThread() { current = outer_; }

private:
    lua_State* outer_;
};

/// Calls `body`, and raises a C++ exception as a Lua error with its message.
int callGuarded(lua_State* lua, int (*body)(lua_State*));

/// `body` as a function that Lua may call.
template <int (*body)(lua_State*)>
int rawFunction(lua_State* lua) {
    return callGuarded(lua, body);
}

/// Serves a callable that has one overload, without any search when the script gave all `arity` arguments.
int callCallable(lua_State* lua, int (*onlyOverload)(lua_State*), int arity);

/// Pushes the function that chooses among the callable's overloads and calls one.
void pushCallable(lua_State* lua, const Callable& callable);

}  // namespace hollin
