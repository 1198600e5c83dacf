#pragma once

#include <array>
#include <bit>
#include <optional>
#include <type_traits>

#include "base/color.h"
#include "base/quaternion.h"
#include "binding/class_tables.h"
#include "binding/lua_reference.h"
#include "binding/object_box.h"
#include "binding/stack.h"
#include "engine/scene/routine.h"

// `Convert<T>` carries a `T` over the Lua stack: `fit` rates a value, `get` reads it, `push` writes one, and `nil` says
// what it makes of nil.
// Containers and callbacks are in convert_shared.h. Include registry.h to get all of them.

namespace hollin {

template <class T>
concept ObjectClass = std::is_base_of_v<AnyObject, T>;

/// What a conversion makes of nil. Each conversion says it as its `nil`, and the reference page marks the type by it.
enum class Nil {
    Refused,   ///< nil is an error, and scripts never get nil
    Replaced,  ///< nil reads as a value of the type, such as ""; scripts never get nil
    Absent,    ///< nil reads as absent, and an absent value reaches scripts as nil
    Included,  ///< nil is one of the values, as any value is
    ByCall,    ///< nil reads as absent, and the call refuses it where it would use it; scripts never get nil
};

/// Any class that has no conversion of its own is a record, and travels as a plain table.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T> && !ObjectClass<T>, "pass an object by reference, Handle or shared_ptr");
    static constexpr Nil nil = Nil::Refused;

    static Fit fit(lua_State* lua, int index) { return fitOfRecord(lua, index, classOf<T>); }
    static void push(lua_State* lua, const T& value) { pushRecord(lua, classOf<T>, const_cast<T*>(&value)); }

    static T get(lua_State* lua, int index) {
        T record{};
        readRecord(lua, index, classOf<T>, &record);
        return record;
    }
};

/// The type's name for scripts, marked by what its conversion makes of nil; script_types.h defines it.
template <class T>
std::string scriptTypeName();

/// A parameter that refuses nil, though its type could hold an absent or empty value: for an operation that has no
/// meaning for one.
template <class T>
struct Required {
    T value;
};

template <class T>
struct Convert<Required<T>> {
    static constexpr Nil nil = Nil::Refused;

    static Fit fit(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? Fit::None : Convert<T>::fit(lua, index);
    }

    static Required<T> get(lua_State* lua, int index) {
        if (lua_isnil(lua, index)) {
            throwMismatch(lua, index, scriptTypeName<Required<T>>());
        }
        return {Convert<T>::get(lua, index)};
    }

    /// For a result that is never absent.
    static void push(lua_State* lua, const Required<T>& value) { pushValue(lua, value.value); }
};

/// A parameter that reads nil as absent, as `T` does, for a call that refuses an absent one with an error of its own
/// wherever it would use it: the page shows no nil, and the call still says why.
template <class T>
struct RequiredByCall {
    T value;
};

template <class T>
struct Convert<RequiredByCall<T>> {
    static_assert(Convert<T>::nil == Nil::Absent, "only an absent value can be left to the call");
    static constexpr Nil nil = Nil::ByCall;

    static Fit fit(lua_State* lua, int index) { return Convert<T>::fit(lua, index); }
    static RequiredByCall<T> get(lua_State* lua, int index) { return {Convert<T>::get(lua, index)}; }
};

template <class T>
void pushValue(lua_State* lua, const T& value) {
    if constexpr (ObjectClass<T>) {
        pushObject(lua, &value);
    } else {
        Convert<T>::push(lua, value);
    }
}

template <>
struct Convert<bool> {
    static constexpr Nil nil = Nil::Refused;
    static constexpr auto fit = fitOfBool;
    static constexpr auto get = boolAt;
    static void push(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
};

/// Narrow integers take the low bits, so that scripts can write masks such as 0xFFFFFFFF.
template <std::integral T>
struct Convert<T> {
    static constexpr Nil nil = Nil::Refused;
    static constexpr auto fit = fitOfInteger;
    static T get(lua_State* lua, int index) { return static_cast<T>(integerAt(lua, index)); }
    static void push(lua_State* lua, T value) { lua_pushnumber(lua, static_cast<double>(value)); }
};

template <>
struct Convert<std::int64_t> {
    static constexpr Nil nil = Nil::Refused;
    static constexpr auto fit = fitOfInt64;
    static constexpr auto get = integerAt;
    static constexpr auto push = pushInt64;
};

template <std::floating_point T>
struct Convert<T> {
    static constexpr Nil nil = Nil::Refused;
    static constexpr auto fit = fitOfNumber;
    static T get(lua_State* lua, int index) { return static_cast<T>(numberAt(lua, index)); }
    static void push(lua_State* lua, T value) { lua_pushnumber(lua, value); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static constexpr Nil nil = Nil::Refused;
    static Fit fit(lua_State* lua, int index) { return fitOfEnumerator(lua, index, classOf<T>); }
    static T get(lua_State* lua, int index) { return static_cast<T>(enumeratorAt(lua, index, classOf<T>)); }
    static void push(lua_State* lua, T value) { pushEnumerator(lua, static_cast<int>(value), classOf<T>); }
};

/// Nil is the empty text.
template <>
struct Convert<std::string_view> {
    static constexpr Nil nil = Nil::Replaced;
    static constexpr auto fit = fitOfText;
    static constexpr auto get = textAt;
    static constexpr auto push = pushText;
};

template <>
struct Convert<std::string> : Convert<std::string_view> {
    static std::string get(lua_State* lua, int index) { return std::string(textAt(lua, index)); }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr Nil nil = Nil::Absent;

    static Fit fit(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? Fit::Convertible : Convert<T>::fit(lua, index);
    }

    static std::optional<T> get(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? std::nullopt : std::optional<T>(Convert<T>::get(lua, index));
    }

    static void push(lua_State* lua, const std::optional<T>& value) {
        value ? pushValue(lua, *value) : lua_pushnil(lua);
    }
};

template <>
struct Convert<Any> {
    static constexpr Nil nil = Nil::Included;
    static Fit fit(lua_State*, int) { return Fit::Convertible; }
    static constexpr auto get = anyAt;
    static constexpr auto push = pushAny;
};

template <class T, Slot kind>
struct ConvertFloats {
    using Components = std::array<float, sizeof(T) / sizeof(float)>;
    static constexpr Nil nil = Nil::Refused;

    static Fit fit(lua_State* lua, int index) { return fitOfFloats(lua, index, kind); }
    static void push(lua_State* lua, const T& value) { pushFloats(lua, kind, std::bit_cast<Components>(value)); }

    static T get(lua_State* lua, int index) {
        auto components = std::bit_cast<Components>(T());
        readFloats(lua, index, kind, components);
        return std::bit_cast<T>(components);
    }
};

template <>
struct Convert<Vector2> : ConvertFloats<Vector2, Slot::Vector2> {};
template <>
struct Convert<Vector3> : ConvertFloats<Vector3, Slot::Vector3> {};
template <>
struct Convert<Vector4> : ConvertFloats<Vector4, Slot::Vector4> {};
template <>
struct Convert<Quaternion> : ConvertFloats<Quaternion, Slot::Quaternion> {};
template <>
struct Convert<Color> : ConvertFloats<Color, Slot::Color> {};

template <class T>
bool isInstanceOf([[maybe_unused]] const AnyObject& object) {
    if constexpr (std::is_same_v<T, AnyObject>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

template <class T, Absence absence>
struct ConvertObject {
    static constexpr Nil nil = absence == Absence::Allowed ? Nil::Absent : Nil::Refused;

    static Fit fit(lua_State* lua, int index) {
        return fitOfObject(lua, index, {classOf<T>, isInstanceOf<T>}, absence);
    }

    /// A living object of exactly this class, as a method's own object mostly is, is read without a further call.
    static T* get(lua_State* lua, int index) {
        const ObjectBox* box = boxAt(lua, index);
        AnyObject* object = box && box->type == &classOf<T> ? box->living() : nullptr;
        return static_cast<T*>(object ? object : objectAt(lua, index, {classOf<T>, isInstanceOf<T>}, absence));
    }
};

template <ObjectClass T>
struct Convert<T*> : ConvertObject<std::remove_const_t<T>, Absence::Allowed> {
    static void push(lua_State* lua, const T* object) { pushObject(lua, object); }
};

template <class T>
struct Convert<Handle<T>> : Convert<T*> {
    static Handle<T> get(lua_State* lua, int index) { return Convert<T*>::get(lua, index); }
    static void push(lua_State* lua, const Handle<T>& object) { pushObject(lua, object.get()); }
};

template <class T>
struct Convert<std::shared_ptr<T>> : Convert<T*> {
    static void push(lua_State* lua, const std::shared_ptr<T>& object) { pushObject(lua, object.get()); }

    static std::shared_ptr<T> get(lua_State* lua, int index) {
        T* object = Convert<T*>::get(lua, index);
        return object ? sharedOf(*object) : nullptr;
    }
};

/// A class table, or the name of a class.
template <>
struct Convert<const TypeInfo*> {
    static constexpr Nil nil = Nil::Absent;

    static Fit fit(lua_State* lua, int index) {
        if (lua_isnil(lua, index)) {
            return Fit::Convertible;
        }
        return !classAt(lua, index) ? Fit::None : lua_istable(lua, index) ? Fit::Exact : Fit::Convertible;
    }

    static const TypeInfo* get(lua_State* lua, int index) {
        const TypeInfo* type = classAt(lua, index);
        if (!type && !lua_isnil(lua, index)) {
            throwMismatch(lua, index, "class");
        }
        return type;
    }

    static void push(lua_State* lua, const TypeInfo* type) {
        type ? pushClassTable(lua, static_cast<const ClassDescription&>(*type)) : lua_pushnil(lua);
    }
};

template <class T, int luaType>
struct ConvertScriptValue {
    static constexpr Nil nil = Nil::Absent;

    static bool accepts(lua_State* lua, int index) {
        return luaType == LUA_TFUNCTION ? isCallableAt(lua, index) : lua_type(lua, index) == luaType;
    }

    static Fit fit(lua_State* lua, int index) {
        return accepts(lua, index) ? Fit::Derived : lua_isnil(lua, index) ? Fit::Convertible : Fit::None;
    }

    static T get(lua_State* lua, int index) {
        if (fit(lua, index) == Fit::None) {
            throwMismatch(lua, index, lua_typename(lua, luaType));
        }
        return lua_isnil(lua, index) ? T() : T(std::make_shared<LuaReference>(lua, index));
    }

    static void push(lua_State* lua, const T& value) { value ? value.sharedObject()->push(lua) : lua_pushnil(lua); }
};

template <>
struct Convert<LuaFunction> : ConvertScriptValue<LuaFunction, LUA_TFUNCTION> {};
template <>
struct Convert<LuaTable> : ConvertScriptValue<LuaTable, LUA_TTABLE> {};

/// Scripts hold an unstarted routine until they pass it on, which empties it.
template <>
struct Convert<Routine> : ConvertObject<Boxed<Routine>, Absence::Refused> {
    static Routine get(lua_State* lua, int index) { return std::move(ConvertObject::get(lua, index)->value); }
    static void push(lua_State* lua, Routine routine) { pushAny(lua, Any::boxed(std::move(routine))); }
};

/// Nil is a routine that has ended; scripts get a handle even of one that never started.
template <>
struct Convert<RoutineHandle> : ConvertObject<Boxed<RoutineHandle>, Absence::Allowed> {
    static constexpr Nil nil = Nil::Replaced;

    static void push(lua_State* lua, const RoutineHandle& routine) { pushAny(lua, Any::boxed(routine)); }

    static RoutineHandle get(lua_State* lua, int index) {
        const Boxed<RoutineHandle>* box = ConvertObject::get(lua, index);
        return box ? box->value : RoutineHandle();
    }
};

}  // namespace hollin
