#pragma once

#include <lua.hpp>

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "base/any.h"
#include "binding/class_description.h"

// The conversions between the Lua stack and native values that need no template. Those that read a value throw a
// MismatchError when it is of another type. None of them runs a script's metamethod, except `displayTextAt`.

namespace hollin {

HOLLIN_ERROR_TYPE(MismatchError, CastError);

/// The binding's own entries in the registry, at fixed numbers.
enum class Slot {
    Machine = 1,
    ErrorHandler,
    WorkRunner,
    ObjectCache,
    Classes,
    DefineClass,
    JoinInt64,
    SplitInt64,
    OpenNativeLibrary,
    ValueTypes,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Last = Color,
};

inline void pushSlot(lua_State* lua, Slot slot) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

/// Takes the value off the top.
inline void storeInSlot(lua_State* lua, Slot slot) {
    lua_rawseti(lua, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

inline int absoluteIndex(lua_State* lua, int index) {
    return index > 0 ? index : lua_gettop(lua) + index + 1;
}

[[noreturn]] void throwMismatch(lua_State* lua, int index, std::string_view expected);

Fit fitOfBool(lua_State* lua, int index);
bool boolAt(lua_State* lua, int index);

Fit fitOfNumber(lua_State* lua, int index);
double numberAt(lua_State* lua, int index);

/// A number loses its fraction. A 64-bit value is exact.
Fit fitOfInteger(lua_State* lua, int index);
Fit fitOfInt64(lua_State* lua, int index);
void pushInt64(lua_State* lua, std::int64_t value);

/// The rarer cases of `integerAt`: a 64-bit value, which anything else than that mismatches, and a number too large.
std::int64_t int64At(lua_State* lua, int index);
[[noreturn]] void throwNotWhole(double number);

/// Inline, because the bound functions read integers more often than any other value but objects.
inline std::int64_t integerAt(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) {
        return int64At(lua, index);
    }
    const double number = lua_tonumber(lua, index);
    if (!(std::abs(number) < 0x1p63)) {
        throwNotWhole(number);
    }
    return static_cast<std::int64_t>(number);
}

/// Nil is the empty text, and a number its digits. The view lasts as long as the stack slot.
Fit fitOfText(lua_State* lua, int index);
std::string_view textAt(lua_State* lua, int index);

inline void pushText(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

/// What `tostring` gives.
std::string displayTextAt(lua_State* lua, int index);

/// An enumerator of the type, or its number.
Fit fitOfEnumerator(lua_State* lua, int index, const ClassDescription& type);
int enumeratorAt(lua_State* lua, int index, const ClassDescription& type);
void pushEnumerator(lua_State* lua, int value, const ClassDescription& type);

/// Vectors, quaternions and colours; `kind` is the slot of the value type. Vectors convert to one another.
Fit fitOfFloats(lua_State* lua, int index, Slot kind);
void readFloats(lua_State* lua, int index, Slot kind, std::span<float> components);
void pushFloats(lua_State* lua, Slot kind, std::span<const float> components);

/// Fields that the table lacks keep their values.
Fit fitOfRecord(lua_State* lua, int index, const ClassDescription& type);
void readRecord(lua_State* lua, int index, const ClassDescription& type, void* record);
void pushRecord(lua_State* lua, const ClassDescription& type, void* record);

/// How a native class is recognised: by its description when the object's leads there, else by `isInstance`.
struct WantedClass {
    const ClassDescription& type;
    bool (*isInstance)(const AnyObject&);
};

enum class Absence { Refused, Allowed };

/// Nil and a destroyed object are null where that is allowed, and an error elsewhere.
Fit fitOfObject(lua_State* lua, int index, WantedClass wanted, Absence absence);
AnyObject* objectAt(lua_State* lua, int index, WantedClass wanted, Absence absence);

/// A function, or a native callback.
bool isCallableAt(lua_State* lua, int index);

/// Whole numbers of 32 bits become ints; tables and functions become references.
Any anyAt(lua_State* lua, int index);
VariableArguments anyValuesFrom(lua_State* lua, int firstIndex);
void pushAny(lua_State* lua, const Any& value);

}  // namespace hollin
