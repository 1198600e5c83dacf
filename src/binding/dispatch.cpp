/*
 * Picks the native overload for a call from Lua and turns C++ exceptions into Lua errors. Each
 * closure carries the address of its `Callable` as its first upvalue. From there `choose` rates
 * the overloads against the arguments on the stack, `invoke` pushes the defaults that are missing,
 * and the overload's own function reads the completed stack.
 */
#include "binding/dispatch.h"

#include "base/format.h"
#include "binding/stack.h"

namespace hollin {
namespace {

bool acceptsCount(const Overload& overload, std::size_t count) {
    const std::size_t arity = overload.parameters.size();
    // With three parameters and one default, two or three arguments are accepted, and four only
    // when the overload takes more.
    return count + overload.defaults.size() >= arity && (count <= arity || overload.takesMore);
}

/// Negative when an argument does not fit.
int scoreOf(lua_State* lua, const Overload& overload, std::size_t count) {
    int score = 0;
    for (std::size_t i = 0; i < std::min(count, overload.parameters.size()); ++i) {
        const Fit fit = overload.parameters[i](lua, static_cast<int>(i) + 1);
        if (fit == Fit::None) {
            return -1;
        }
        score += static_cast<int>(fit);
    }
    return score;
}

const Overload* choose(lua_State* lua, const Callable& callable, std::size_t count) {
    if (callable.overloads.size() == 1) {
        // Its conversions check the types anyway, and say more about a mismatch.
        return acceptsCount(callable.overloads.front(), count) ? &callable.overloads.front() : nullptr;
    }
    const Overload* best = nullptr;
    int bestScore = -1;
    for (const Overload& overload : callable.overloads) {
        const int score = acceptsCount(overload, count) ? scoreOf(lua, overload, count) : -1;
        // Only a higher score replaces the best, so the overload registered first wins a tie.
        // Starting at -1 lets a call without arguments, which scores 0, still find its overload.
        if (score > bestScore) {
            best = &overload;
            bestScore = score;
        }
    }
    return best;
}

int invoke(lua_State* lua, const Callable& callable) {
    const std::size_t count = lua_gettop(lua);
    const Overload* overload = choose(lua, callable, count);
    if (!overload) {
        throw Error("invalid arguments to method: " + callable.qualifiedName);
    }
    for (std::size_t missing = overload->parameters.size(); missing > count; --missing) {
        // Defaults belong to the last parameters and must be pushed in their order. With four
        // parameters, two defaults and two arguments, `missing` runs 4, 3 and picks defaults 0, 1;
        // with three arguments it picks only default 1.
        pushAny(lua, overload->defaults[overload->defaults.size() - (missing - count)]);
    }
    return overload->invoke(lua);
}

const Callable& runningCallable(lua_State* lua) {
    // Lua holds a bare address here, so the callable must outlive every function made from it.
    return *static_cast<const Callable*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int chooseAndInvoke(lua_State* lua) {
    return invoke(lua, runningCallable(lua));
}

}  // namespace

/// Only the functions of callables have an upvalue, which lets a mismatch name the method.
void pushErrorMessage(lua_State* lua, const std::exception& error) {
    if (dynamic_cast<const MismatchError*>(&error) && lua_islightuserdata(lua, lua_upvalueindex(1))) {
        pushText(lua,
                 concat("invalid arguments to method: ", runningCallable(lua).qualifiedName, " (", error.what(), ")"));
    } else {
        pushText(lua, error.what());
    }
}

int callGuarded(lua_State* lua, int (*body)(lua_State*)) {
    try {
        const RunningThread running(lua);
        return body(lua);
    } catch (const std::exception& error) {
        pushErrorMessage(lua, error);
    }
    return lua_error(lua);
}

int chooseOverload(lua_State* lua) {
    return callGuarded(lua, chooseAndInvoke);
}

void pushCallable(lua_State* lua, const Callable& callable) {
    const Overload& first = callable.overloads.front();
    lua_pushlightuserdata(lua, const_cast<Callable*>(&callable));
    // A lone overload with an entry of its own is called directly, without the search.
    lua_pushcclosure(lua, callable.overloads.size() == 1 && first.enter ? first.enter : rawFunction<chooseAndInvoke>,
                     1);
}

}  // namespace hollin
