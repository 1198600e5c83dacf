#pragma once

#include <string_view>

#include "base/format.h"
#include "binding/authoring.h"
#include "binding/event_field.h"
#include "binding/thunks.h"

namespace hollin {

/// Reads and writes a data member or a static variable through functions, like any other property.
template <class Owner, auto variable>
struct VariableAccess {
    static auto& of(Owner& owner) {
        if constexpr (std::is_member_pointer_v<decltype(variable)>) {
            return owner.*variable;
        } else {
            return *variable;
        }
    }

    using Declared = std::remove_reference_t<decltype(of(std::declval<Owner&>()))>;
    using Value = std::remove_const_t<Declared>;
    static constexpr bool isWritable = std::is_copy_assignable_v<Declared>;

    static const Value& get(Owner& owner) { return of(owner); }
    static void set(Owner& owner, Value value) { of(owner) = std::move(value); }
    static const Value& getStatic() { return *variable; }
    static void setStatic(Value value) { *variable = std::move(value); }
};

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

/// Describes the members of `T`. Wherever it takes a function, that may be a method, a static or free function, or a
/// lambda without captures; one that is not a method but acts on an object takes it first, as `T&`.
template <class T>
class ClassBuilder {
public:
    using Role = Callable::Role;

    /// Authored in templates, copied into clones, and visible to scripts. A data member, or a getter and a setter.
    template <auto getter, auto setter = nullptr>
    ClassBuilder& field(std::string_view name) {
        stored<getter, setter>(name);
        return property<getter, setter>(name);
    }

    /// Authored and copied, but hidden from scripts.
    template <auto getter, auto setter = nullptr>
    ClassBuilder& stored(std::string_view name) {
        if constexpr (isDataMember<getter>) {
            return stored<&VariableAccess<T, getter>::get, &VariableAccess<T, getter>::set>(name);
        } else {
            using Access = Accessors<getter, setter>;
            type_.fields.push_back(
                {std::string(name), &Access::load, &Access::copy, &scriptTypeName<typename Access::Value>});
            return named(name);
        }
    }

    /// Visible to scripts only. A data member, or a getter and perhaps a setter. An `Event` member is a listener list.
    template <auto getter, auto setter = nullptr>
    ClassBuilder& property(std::string_view name) {
        if constexpr (isDataMember<getter>) {
            using Access = VariableAccess<T, getter>;
            static_assert(!isVector<typename Access::Value> || !ObjectClass<T>, "scripts share a List, not a vector");
            if constexpr (Access::isWritable) {
                return property<&Access::get, &Access::set>(name);
            } else {
                return property<&Access::get>(name);
            }
        } else if constexpr (!ObjectClass<T>) {
            using Access = Accessors<getter, setter>;
            type_.recordFields.push_back(
                {std::string(name), &Access::push, &Access::read, &scriptTypeName<typename Access::Value>});
            return named(name);
        } else {
            return add<getter>(Role::Getter, name).template add<setter>(Role::Setter, name);
        }
    }

    /// A data member that scripts can only read.
    template <auto member>
    ClassBuilder& readOnly(std::string_view name) {
        return property<&VariableAccess<T, member>::get>(name);
    }

    /// A static variable, or a static getter and perhaps a setter.
    template <auto getter, auto setter = nullptr>
    ClassBuilder& staticProperty(std::string_view name) {
        if constexpr (isStaticVariable<getter>) {
            using Access = VariableAccess<AnyObject, getter>;
            static_assert(!isVector<typename Access::Value>, "scripts share a List, not a vector");
            if constexpr (Access::isWritable) {
                add<&Access::setStatic>(Role::StaticSetter, name);
            }
            return add<&Access::getStatic>(Role::StaticGetter, name);
        } else {
            return add<getter>(Role::StaticGetter, name).template add<setter>(Role::StaticSetter, name);
        }
    }

    ClassBuilder& constant(std::string_view name, Any value) {
        type_.constants.emplace_back(name, std::move(value));
        return named(name);
    }

    /// An `Event` member, static or not, that scripts change with `e = e + fn` and `e = e - fn`.
    template <auto variable>
    ClassBuilder& event(std::string_view name) {
        using Access = EventAccess<variable>;
        Access::name = {type_.name, std::string(name)};
        constexpr bool isStatic = isStaticVariable<variable>;
        type_.add(isStatic ? Role::StaticGetter : Role::Getter, name, {&Access::read, {}, true}).signature =
            &Access::signature;
        type_.add(isStatic ? Role::StaticSetter : Role::Setter, name, {&Access::write, {}, true});
        type_.callable(isStatic ? Role::StaticGetter : Role::Getter, name).isEvent = true;
        return named(name);
    }

    /// Called with ":" when it takes the object and with "." when it does not. Repeat the name for overloads.
    /// `parameters` names the parameters after the object and before any `...`, as in "mono, instId, radius"; a
    /// callback's parameter names the callback's arguments too, as in "target, onDone(arrived, tries)".
    template <auto body>
    ClassBuilder& function(std::string_view name, std::string_view parameters = "") {
        return add<body>(Role::Function, name, parameters);
    }

    /// A function that works on the Lua stack itself and gives the number of its results.
    ClassBuilder& rawFunction(std::string_view name, int (*body)(lua_State*)) {
        type_.add(Role::Function, name, {body, {}, true});
        return named(name);
    }

    /// `Class.New(...)`, with its parameters named as for `function`.
    template <class... Parameters>
    ClassBuilder& constructor(std::string_view parameters = "") {
        return function<&construct<Parameters...>>("New", parameters);
    }

    /// The values of the last parameters of the function just described, for calls that leave them out.
    template <class... Values>
    ClassBuilder& defaults(const Values&... values) {
        required(lastAdded_).defaults = {defaultOf(values)...};
        return *this;
    }

    /// `object[key]`, for keys that name no member. The setter takes the key and then "value".
    template <auto getter, auto setter = nullptr>
    ClassBuilder& indexer(std::string_view key) {
        const std::string keyAndValue = concat(key, ", value");
        return add<getter>(Role::Operator, "[]", key).template add<setter>(Role::Operator, "[]=", keyAndValue);
    }

    /// A Lua metamethod, such as "__add", with its parameters named as for `function`.
    template <auto body>
    ClassBuilder& operation(std::string_view metamethod, std::string_view parameters = "") {
        return add<body>(Role::Operator, metamethod, parameters);
    }

    /// Names the arguments of the callback that the member just described holds or returns, or that its listeners
    /// get: "arrived, tries".
    ClassBuilder& calledWith(std::string_view arguments) {
        type_.callbackArguments.emplace_back(lastName_, arguments);
        return *this;
    }

    /// A short line for the reference page, on the member just described, or before any on the class itself.
    /// Write one where the name leaves the meaning open: units, status codes, the arguments of callbacks.
    ClassBuilder& note(std::string_view text) {
        type_.notes.emplace_back(lastName_, text);
        return *this;
    }

    /// A component that is added before this one to an object that lacks it.
    template <class Needed>
    ClassBuilder& needs() {
        type_.neededComponents.push_back(&classOf<Needed>);
        return *this;
    }

private:
    template <auto member>
    static constexpr bool isDataMember = std::is_member_object_pointer_v<decltype(member)>;

    template <auto pointer>
    static constexpr bool isStaticVariable =
        std::is_pointer_v<decltype(pointer)> && !std::is_function_v<std::remove_pointer_t<decltype(pointer)>>;

    template <auto getter, auto setter>
    struct Accessors {
        using Value = std::remove_cvref_t<decltype(callAny<getter>(std::declval<T&>()))>;

        static T& ownerAt(void* owner) {
            return *static_cast<T*>(static_cast<std::conditional_t<ObjectClass<T>, AnyObject, T>*>(owner));
        }

        static void load(void* owner, const AuthoredValue& value) {
            callAny<setter>(ownerAt(owner), Authoring<Value>::load(value));
        }

        static void copy(void* to, void* from, const CloneMap& clones) {
            callAny<setter>(ownerAt(to), Authoring<Value>::copy(callAny<getter>(ownerAt(from)), clones));
        }

        static void push(lua_State* lua, void* record) { pushValue<Value>(lua, callAny<getter>(ownerAt(record))); }

        static void read([[maybe_unused]] lua_State* lua, [[maybe_unused]] int index, [[maybe_unused]] void* record) {
            if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
                callAny<setter>(ownerAt(record), Convert<Value>::get(lua, index));
            }
        }
    };

    template <auto variable>
    struct EventAccess {
        static inline EventName name;

        static auto& eventOf([[maybe_unused]] lua_State* lua) {
            if constexpr (isStaticVariable<variable>) {
                return *variable;
            } else {
                return Parameter<T&>::get(lua, 1).*variable;
            }
        }

        static int read(lua_State* lua) { return pushResult(lua, std::make_shared<EventField>(&eventOf(lua), name)); }

        static int write(lua_State* lua) {
            applyEventChange(lua, lua_gettop(lua), eventOf(lua), name);
            return 0;
        }

        /// Its type is that of its listeners.
        [[gnu::cold]] static Signature signature() {
            using Listener = typename std::remove_cvref_t<decltype(eventOf(nullptr))>::Listener;
            return {.results = {ScriptType<Listener>::name()}};
        }
    };

    template <class... Parameters>
    static auto construct(Parameters... arguments) {
        if constexpr (ObjectClass<T>) {
            return std::make_shared<T>(std::forward<Parameters>(arguments)...);
        } else {
            return T{std::forward<Parameters>(arguments)...};
        }
    }

    template <class Value>
    static Any defaultOf(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_constructible_v<Any, Value>) {
            return value;
        } else {
            return Any::boxed(value);
        }
    }

    template <auto body>
    ClassBuilder& add([[maybe_unused]] Role role, [[maybe_unused]] std::string_view name,
                      [[maybe_unused]] std::string_view parameters = "") {
        if constexpr (!std::is_null_pointer_v<decltype(body)>) {
            lastAdded_ = &type_.add(role, name, overloadOf<T, body>());
            lastAdded_->parameterNames = parameters;
        }
        return named(name);
    }

    ClassBuilder& named(std::string_view name) {
        lastName_ = name;
        return *this;
    }

    ClassDescription& type_ = classOf<T>;
    Overload* lastAdded_ = nullptr;
    std::string lastName_;
};

/// Describes a class of objects without giving scripts its name.
template <class T, class Base = AnyObject>
ClassBuilder<T> describeUnnamed(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> && ObjectClass<T>);
    ClassDescription& type = classOf<T>;
    if (!type.isDescribed()) {
        describedClasses().push_back(&type);
    }
    type.name = name;
    type.base = std::is_same_v<T, AnyObject> ? nullptr : &classOf<Base>;
    type.isInstance = isInstanceOf<T>;
    registerType(typeid(T), type);
    return {};
}

}  // namespace hollin
