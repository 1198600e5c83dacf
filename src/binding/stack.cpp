/*
 * Converts single values between the Lua stack and native code. The `fitOf` functions rate how
 * well a slot suits a type, answering `Fit::None` for a mismatch, while readers such as `numberAt`
 * and `objectAt` convert the value or throw. Native objects arrive in an `ObjectBox`, which still
 * knows its class after the object is destroyed, when `living()` gives null. 64-bit integers cross
 * as two halves, through helper functions kept in registry slots. `anyAt` and `pushAny` build on
 * the typed conversions for values whose type is known only at run time.
 */
#include "binding/stack.h"

#include <cmath>

#include "base/callback.h"
#include "base/format.h"
#include "base/numbers.h"
#include "binding/lua_reference.h"
#include "binding/object_box.h"

namespace hollin {
namespace {

/// What `lua_type` says of LuaJIT's 64-bit integers.
constexpr int cdataType = 10;

// Fails for 2.5, which truncates to 2, and for NaN, which equals nothing.
bool isInt32(double number) {
    return number == truncateToInt(number);
}

const Enumerator* enumeratorObjectAt(lua_State* lua, int index) {
    const ObjectBox* box = boxAt(lua, index);
    return box ? dynamic_cast<const Enumerator*>(box->living()) : nullptr;
}

// The description still answers for a destroyed object, but `isInstance` needs a living one, so it
// is asked second and only then.
bool isOfClass(const ObjectBox& box, WantedClass wanted) {
    return box.type->derivesFrom(wanted.type) || (box.living() && wanted.isInstance(*box.object));
}

/// Everything but a living object of a described class. Kept apart so that the usual case stays short.
[[gnu::noinline]] AnyObject* unusualObjectAt(lua_State* lua, int index, WantedClass wanted, Absence absence) {
    const ObjectBox* box = boxAt(lua, index);
    if (box && isOfClass(*box, wanted)) {
        // A destroyed object of the right class gets its own error where absence is refused. Where
        // it is allowed, the null from `living()` is the answer.
        if (!box->living() && absence == Absence::Refused) {
            throw NullError(concat("the ", box->type->name, " has been destroyed"));
        }
        return box->living();
    }
    // Only nil may stand for an absent object. A box of another class is a mismatch even where
    // absence is allowed.
    if (absence == Absence::Refused || !lua_isnil(lua, index)) {
        throwMismatch(lua, index, wanted.type.name);
    }
    return nullptr;
}

}  // namespace

std::int64_t int64At(lua_State* lua, int index) {
    if (lua_type(lua, index) != cdataType) {
        throwMismatch(lua, index, "number");
    }
    // The value is copied first, while a negative `index` still points at it, and the helper is
    // then moved beneath it as `lua_call` expects.
    lua_pushvalue(lua, index);
    pushSlot(lua, Slot::SplitInt64);
    lua_insert(lua, -2);
    lua_call(lua, 1, 2);
    const auto high = static_cast<std::uint64_t>(truncateToInt64(lua_tonumber(lua, -2)));
    const auto low = static_cast<std::uint64_t>(truncateToInt64(lua_tonumber(lua, -1)));
    lua_pop(lua, 2);
    // Joined as unsigned, so that shifting a negative high half is no concern. For -1 the halves
    // are -1 and 4294967295, which join to 64 set bits.
    return static_cast<std::int64_t>(high << 32 | low);
}

void throwNotWhole(double number) {
    throw MismatchError(toText(number) + " is not a whole number of 64 bits");
}

void throwMismatch(lua_State* lua, int index, std::string_view expected) {
    // A box is named by its class, which says more than Lua's "userdata".
    const ObjectBox* box = boxAt(lua, index);
    const std::string actual = box ? box->type->name : luaL_typename(lua, index);
    throw MismatchError(concat(expected.empty() ? "another class" : expected, " expected, got ", actual));
}

Fit fitOfBool(lua_State* lua, int index) {
    return lua_isboolean(lua, index) ? Fit::Exact : Fit::None;
}

bool boolAt(lua_State* lua, int index) {
    // Lua's truthiness does not count here: nil and 0 are refused, not read as false and true.
    if (!lua_isboolean(lua, index)) {
        throwMismatch(lua, index, "boolean");
    }
    return lua_toboolean(lua, index);
}

Fit fitOfNumber(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TNUMBER) {
        // A whole 32-bit number is rated below `Exact`, so that an integer parameter wins the
        // choice between overloads. For 3, an integer is `Exact` and a double `Derived`; for 2.5,
        // the double is `Exact` and the integer `Convertible`.
        return isInt32(lua_tonumber(lua, index)) ? Fit::Derived : Fit::Exact;
    }
    return lua_type(lua, index) == cdataType ? Fit::Convertible : Fit::None;
}

double numberAt(lua_State* lua, int index) {
    // A 64-bit value beyond 2^53 may be rounded here, since a double cannot hold all of its
    // digits.
    return lua_type(lua, index) == LUA_TNUMBER ? lua_tonumber(lua, index) : static_cast<double>(int64At(lua, index));
}

Fit fitOfInteger(lua_State* lua, int index) {
    const Fit asNumber = fitOfNumber(lua, index);
    return asNumber == Fit::Derived ? Fit::Exact : std::min(asNumber, Fit::Convertible);
}

Fit fitOfInt64(lua_State* lua, int index) {
    return lua_type(lua, index) == cdataType ? Fit::Exact : std::min(fitOfNumber(lua, index), Fit::Derived);
}

void pushInt64(lua_State* lua, std::int64_t value) {
    pushSlot(lua, Slot::JoinInt64);
    // Each half fits a double exactly, which the whole value may not. The high half keeps the
    // sign: -1 goes out as -1 and 4294967295.
    lua_pushnumber(lua, static_cast<double>(value >> 32));
    lua_pushnumber(lua, static_cast<std::uint32_t>(value));
    lua_call(lua, 2, 1);
}

Fit fitOfText(lua_State* lua, int index) {
    const int type = lua_type(lua, index);
    if (type == LUA_TSTRING) {
        return Fit::Exact;
    }
    return type == LUA_TNIL || type == LUA_TNUMBER ? Fit::Convertible : Fit::None;
}

std::string_view textAt(lua_State* lua, int index) {
    std::size_t size = 0;
    // `lua_tolstring` turns a number into a string within the slot itself, so the slot holds a
    // string afterwards.
    const char* text = lua_tolstring(lua, index, &size);
    if (!text && !lua_isnil(lua, index)) {
        throwMismatch(lua, index, "string");
    }
    return text ? std::string_view(text, size) : "";
}

std::string displayTextAt(lua_State* lua, int index) {
    lua_pushvalue(lua, index);
    lua_getglobal(lua, "tostring");
    lua_insert(lua, -2);
    lua_call(lua, 1, 1);
    // Copied before the pop, because the view from `textAt` ends with its slot.
    std::string text(textAt(lua, -1));
    lua_pop(lua, 1);
    return text;
}

Fit fitOfEnumerator(lua_State* lua, int index, const ClassDescription& type) {
    if (const Enumerator* enumerator = enumeratorObjectAt(lua, index)) {
        return &enumerator->type == &type ? Fit::Exact : Fit::None;
    }
    // Capped below `Exact`, so that a real enumerator beats a bare number.
    return std::min(fitOfInteger(lua, index), Fit::Derived);
}

int enumeratorAt(lua_State* lua, int index, const ClassDescription& type) {
    const Enumerator* enumerator = enumeratorObjectAt(lua, index);
    if (enumerator && &enumerator->type == &type) {
        return enumerator->value;
    }
    if (lua_type(lua, index) != LUA_TNUMBER) {
        throwMismatch(lua, index, type.name);
    }
    // Native code may index a table by an enumerator, so no other number gets through.
    for (const auto& [name, value] : type.enumerators) {
        // Compared as doubles, so 1.5 does not pass for 1.
        if (value == lua_tonumber(lua, index)) {
            return value;
        }
    }
    throw MismatchError(concat(lua_tonumber(lua, index), " is not a value of ", type.name));
}

void pushEnumerator(lua_State* lua, int value, const ClassDescription& type) {
    for (std::size_t i = 0; i < type.enumerators.size(); ++i) {
        if (type.enumerators[i].second == value) {
            // `enumerators` and `constants` must keep the same order, as one index serves both.
            // Where two names share a value, the first one is pushed.
            pushAny(lua, type.constants[i].second);
            return;
        }
    }
    // A value without a name goes out as a plain number.
    lua_pushinteger(lua, value);
}

// Does not ask whether the object still lives when the class matches by description; `objectAt`
// settles that on reading.
Fit fitOfObject(lua_State* lua, int index, WantedClass wanted, Absence absence) {
    const ObjectBox* box = boxAt(lua, index);
    if (!box) {
        return absence == Absence::Allowed && lua_isnil(lua, index) ? Fit::Convertible : Fit::None;
    }
    if (box->type == &wanted.type) {
        return Fit::Exact;
    }
    return isOfClass(*box, wanted) ? Fit::Derived : Fit::None;
}

AnyObject* objectAt(lua_State* lua, int index, WantedClass wanted, Absence absence) {
    const ObjectBox* box = boxAt(lua, index);
    AnyObject* object =
        box && (box->type == &wanted.type || box->type->derivesFrom(wanted.type)) ? box->living() : nullptr;
    // Null here can mean nil, a destroyed object, another class or one that only `isInstance`
    // recognises; the slower function tells them apart.
    return object ? object : unusualObjectAt(lua, index, wanted, absence);
}

bool isCallableAt(lua_State* lua, int index) {
    const ObjectBox* box = boxAt(lua, index);
    // Among native objects only a living callback counts. For other values only a real function
    // does, so a table with `__call` gives false.
    return box ? dynamic_cast<const CallbackState*>(box->living()) != nullptr : lua_isfunction(lua, index);
}

Any anyAt(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return boolAt(lua, index);
        case LUA_TNUMBER: {
            const double number = lua_tonumber(lua, index);
            // 3 becomes an int, while 2.5 and 3000000000 stay doubles.
            return isInt32(number) ? Any(truncateToInt(number)) : Any(number);
        }
        case LUA_TSTRING:
            return textAt(lua, index);
        case cdataType:
            return int64At(lua, index);
        default: {
            const ObjectBox* box = boxAt(lua, index);
            return box ? Any(box->living()) : Any(std::make_shared<LuaReference>(lua, index));
        }
    }
}

VariableArguments anyValuesFrom(lua_State* lua, int firstIndex) {
    luaL_checkstack(lua, LUA_MINSTACK, "too many values");
    VariableArguments values;
    // `firstIndex` must be positive, as it is compared with the top. When it lies beyond the top,
    // the result is empty.
    for (int index = firstIndex, last = lua_gettop(lua); index <= last; ++index) {
        values.push_back(anyAt(lua, index));
    }
    return values;
}

void pushAny(lua_State* lua, const Any& value) {
    if (const auto* truth = value.getIf<bool>()) {
        lua_pushboolean(lua, *truth);
    } else if (const auto* wide = value.getIf<std::int64_t>()) {
        pushInt64(lua, *wide);
    } else if (const std::optional<double> number = value.number()) {
        lua_pushnumber(lua, *number);
    } else if (const auto* text = value.getIf<std::string>()) {
        pushText(lua, *text);
    } else {
        pushObject(lua, value.object());
    }
}

}  // namespace hollin
