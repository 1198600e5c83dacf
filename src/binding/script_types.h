#pragma once

#include "binding/convert_shared.h"

// `ScriptType<T>::name()` names the type of a value as scripts see it, for the reference of the script interface.
// It runs only when that page is made, after every description, so the names of described classes are known. What
// only the page calls is marked cold, so that it lies apart from the thunks that calls run through.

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

template <class T>
[[gnu::cold]] std::string scriptTypeName() {
    return ScriptType<std::remove_cvref_t<T>>::name();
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
struct ScriptType<const TypeInfo*> {
    static std::string name() { return "class?"; }
};

template <>
struct ScriptType<TypeInfo> {
    static std::string name() { return "class"; }
};

template <>
struct ScriptType<Routine> : ScriptType<Boxed<Routine>> {};

template <>
struct ScriptType<RoutineHandle> {
    static std::string name() { return scriptTypeName<Boxed<RoutineHandle>>() + "?"; }
};

/// "?" marks a value that may be nil.
template <class T>
struct ScriptType<std::optional<T>> {
    static std::string name() { return scriptTypeName<T>() + "?"; }
};

template <ObjectClass T>
struct ScriptType<T*> {
    static std::string name() { return scriptTypeName<T>() + "?"; }
};

template <class T>
struct ScriptType<Handle<T>> : ScriptType<T*> {};

template <class T>
struct ScriptType<std::shared_ptr<T>> : ScriptType<T*> {};

/// A vector is copied into a new list for scripts, and taken from a sequence, an array or a list.
template <class T>
struct ScriptType<std::vector<T>> {
    static std::string name() { return scriptTypeName<T>() + "[]"; }
};

/// Bytes are also taken from a Lua string.
template <class T>
requires std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>
struct ScriptType<std::vector<T>> {
    static std::string name() { return "byte[]"; }
};

template <class T>
struct ScriptType<Array<T>> : ScriptType<std::vector<T>> {};

template <class T>
struct ScriptType<List<T>> {
    static std::string name() { return "List<" + scriptTypeName<T>() + ">"; }
};

template <class Key, class Value>
struct ScriptType<Map<Key, Value>> {
    static std::string name() { return "Map<" + scriptTypeList<Key, Value>() + ">"; }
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
