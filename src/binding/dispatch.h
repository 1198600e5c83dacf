#pragma once

#include <lua.hpp>

#include <exception>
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

/// Leaves the message of an error on the stack, for `lua_error`.
void pushErrorMessage(lua_State* lua, const std::exception& error);

/// Calls `body`, and raises a C++ exception as a Lua error with its message.
int callGuarded(lua_State* lua, int (*body)(lua_State*));

/// `body` as a function that Lua may call. Unlike `callGuarded`, it calls the body directly, so that the compiler can
/// fold the body in: on a bound call, each further native call costs about as much as reading an argument.
template <int (*body)(lua_State*)>
int rawFunction(lua_State* lua) {
    try {
        const RunningThread running(lua);
        return body(lua);
    } catch (const std::exception& error) {
        pushErrorMessage(lua, error);
    }
    // Only once the exception is gone, because a Lua error unwinds the native frames.
    return lua_error(lua);
}

/// Picks the overload of the running callable that fits the arguments, fills in its defaults, and calls it.
int chooseOverload(lua_State* lua);

/// An overload that reads `arity` arguments, or at least that many when it `takesMore`. When the script gave as many,
/// it reads them without any search; otherwise `chooseOverload` fills in defaults or refuses, and calls it again with
/// a count that fits.
template <int (*body)(lua_State*), int arity, bool takesMore>
int callOverload(lua_State* lua) {
    const int count = lua_gettop(lua);
    return (takesMore ? count >= arity : count == arity) ? rawFunction<body>(lua) : chooseOverload(lua);
}

/// Pushes the function that chooses among the callable's overloads and calls one.
void pushCallable(lua_State* lua, const Callable& callable);

}  // namespace hollin
