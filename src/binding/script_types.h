#pragma once

#include "binding/convert_shared.h"

// `ScriptType<T>::name()` names the type of a value as scripts see it, for the reference of the script interface;
// `scriptTypeName<T>()` adds what the conversion makes of nil. It runs only when that page is made, after every
// description, so the names of described classes are known. What only the page calls is marked cold, so that it lies
// apart from the thunks that calls run through.

namespace hollin {

/// A described class, record or enumeration goes by its script name. An object of a class without a description
/// shows as the root of all objects, which is as far as the description tells. Any other type that has a conversion
/// of its own needs a name of its own, given next to that conversion.
template <class T>
struct ScriptType {
    static std::string name() {
        if (classOf<T>.isDescribed()) {
            return classOf<T>.name;
        }
        if (!ObjectClass<T>) {
            throw Error(std::string("no script name for the native type ") + typeid(T).name());
        }
        return "object";
    }
};

/// An object by reference must be there; every other value's conversion says.
template <class T>
constexpr Nil nilOf() {
    if constexpr (ObjectClass<T>) {
        return Nil::Refused;
    } else {
        return Convert<T>::nil;
    }
}

/// "?" marks a type whose conversion lets nil through as absent. A name of several words is put in brackets first.
std::string markedAbsent(std::string name);

template <class T>
[[gnu::cold]] std::string scriptTypeName() {
    using Value = std::remove_cvref_t<T>;
    std::string name = ScriptType<Value>::name();
    return nilOf<Value>() == Nil::Absent ? markedAbsent(std::move(name)) : name;
}

template <class... Types>
std::string scriptTypeList() {
    std::string names;
    ((names += (names.empty() ? "" : ", ") + scriptTypeName<Types>()), ...);
    return names;
}

template <>
struct ScriptType<bool> {
    static std::string name() { return "boolean"; }
};

template <std::integral T>
struct ScriptType<T> {
    static std::string name() { return "integer"; }
};

template <>
struct ScriptType<std::int64_t> {
    static std::string name() { return "int64"; }
};

template <std::floating_point T>
struct ScriptType<T> {
    static std::string name() { return "number"; }
};

template <>
struct ScriptType<std::string> {
    static std::string name() { return "string"; }
};

template <>
struct ScriptType<std::string_view> : ScriptType<std::string> {};

template <>
struct ScriptType<Any> {
    static std::string name() { return "any"; }
};

template <>
struct ScriptType<VariableArguments> {
    static std::string name() { return "..."; }
};

template <>
struct ScriptType<LuaFunction> {
    static std::string name() { return "function"; }
};

template <>
struct ScriptType<LuaTable> {
    static std::string name() { return "table"; }
};

template <>
struct ScriptType<TypeInfo> {
    static std::string name() { return "class"; }
};

template <>
struct ScriptType<const TypeInfo*> : ScriptType<TypeInfo> {};

template <>
struct ScriptType<Routine> : ScriptType<Boxed<Routine>> {};

template <>
struct ScriptType<RoutineHandle> : ScriptType<Boxed<RoutineHandle>> {};

template <class T>
struct ScriptType<std::optional<T>> : ScriptType<T> {};

template <ObjectClass T>
struct ScriptType<T*> : ScriptType<T> {};

template <class T>
struct ScriptType<Handle<T>> : ScriptType<T*> {};

template <class T>
struct ScriptType<std::shared_ptr<T>> : ScriptType<T*> {};

/// Scripts know the elements of byte sequences as bytes, which also come from a Lua string.
template <class T>
std::string elementName() {
    constexpr bool isByte = std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>;
    return isByte ? "byte" : scriptTypeName<T>();
}

/// A vector is copied into a new list for scripts, and taken as a copy of a sequence, an array or a list.
template <class T>
struct ScriptType<std::vector<T>> {
    static std::string name() { return "copy of List<" + elementName<T>() + ">"; }
};

/// Arrays, lists and maps are shared with native code.
template <class T>
struct ScriptType<Array<T>> {
    static std::string name() { return elementName<T>() + "[]"; }
};

template <class T>
struct ScriptType<List<T>> {
    static std::string name() { return "List<" + elementName<T>() + ">"; }
};

template <class Key, class Value>
struct ScriptType<Map<Key, Value>> {
    static std::string name() { return "Map<" + scriptTypeList<Key, Value>() + ">"; }
};

/// "!" marks a parameter that refuses the nil that its type would otherwise read as a value, such as "".
template <class T>
struct ScriptType<Required<T>> {
    static std::string name() {
        const std::string name = ScriptType<T>::name();
        return nilOf<T>() == Nil::Replaced ? name + "!" : name;
    }
};

/// Shown without "?", as the call refuses nil.
template <class T>
struct ScriptType<RequiredByCall<T>> : ScriptType<T> {};

/// Its items are no more optional than the array.
template <class T>
struct ScriptType<Required<Array<std::optional<T>>>> {
    static std::string name() { return ScriptType<T>::name() + "[]"; }
};

template <class Result, class... Arguments>
struct ScriptType<Callback<Result(Arguments...)>> {
    static std::string name() {
        const std::string function = "function(" + scriptTypeList<Arguments...>() + ")";
        if constexpr (std::is_void_v<Result>) {
            return function;
        } else {
            return function + ": " + scriptTypeName<Result>();
        }
    }
};

/// A listener list that scripts call `AddListener` on; the listeners take these arguments.
template <class... Arguments>
struct ScriptType<Event<Arguments...>> {
    static std::string name() { return "Listeners(" + scriptTypeList<Arguments...>() + ")"; }
};

}  // namespace hollin
