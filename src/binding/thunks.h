#pragma once

#include <tuple>
#include <utility>

#include "binding/dispatch.h"
#include "binding/script_types.h"

// Makes a Lua function from a native one at compile time, so that a call boxes nothing and looks nothing up.

namespace hollin {

/// Picks one function of an overloaded name by its parameters: `overload<int, int>(&ByteStream::write)`.
template <class... Parameters>
struct OverloadPicker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Parameters...)) const {
        return function;
    }

    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
        return method;
    }

    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...) const) const {
        return method;
    }
};

template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> overload;

/// What `refusingNil` makes of a parameter: an array, a list or a map becomes `Required`, anything else stays.
template <class P>
struct NilRefusing {
    using Type = P;
    static Type& unwrap(Type& value) { return value; }
};

template <class P>
requires IsShared<std::remove_cvref_t<P>>
struct NilRefusing<P> {
    using Type = Required<std::remove_cvref_t<P>>;
    static auto& unwrap(Type& value) { return value.value; }
};

template <auto function, class Pointer>
struct NilRefusingCall;

template <auto function, class Result, class... Parameters>
struct NilRefusingCall<function, Result (*)(Parameters...)> {
    static Result call(typename NilRefusing<Parameters>::Type... values) {
        return function(NilRefusing<Parameters>::unwrap(values)...);
    }
};

template <auto method, class Result, class Class, class... Parameters>
struct NilRefusingCall<method, Result (Class::*)(Parameters...)> {
    static Result call(Class& self, typename NilRefusing<Parameters>::Type... values) {
        return (self.*method)(NilRefusing<Parameters>::unwrap(values)...);
    }
};

template <auto method, class Result, class Class, class... Parameters>
struct NilRefusingCall<method, Result (Class::*)(Parameters...) const> {
    static Result call(const Class& self, typename NilRefusing<Parameters>::Type... values) {
        return (self.*method)(NilRefusing<Parameters>::unwrap(values)...);
    }
};

/// Binds a function that has no meaning for a null array, list or map, so that nil for one is refused before the
/// call, and the reference shows it so: `.function<refusingNil<&ByteStream::setBytes>>("setBytes")`.
template <auto function>
inline constexpr auto refusingNil = &NilRefusingCall<function, decltype(function)>::call;

/// Calls a function or a lambda, or a method on its first argument.
template <auto function, class... Arguments>
decltype(auto) callAny(Arguments&&... arguments) {
    if constexpr (std::is_member_function_pointer_v<decltype(function)>) {
        return [](auto& self, auto&&... rest) -> decltype(auto) {
            return (self.*function)(std::forward<decltype(rest)>(rest)...);
        }(std::forward<Arguments>(arguments)...);
    } else {
        return function(std::forward<Arguments>(arguments)...);
    }
}

/// How a parameter of type `P` is read. By value or const reference, it is whatever `Convert` makes of it.
template <class P>
struct Parameter : Convert<std::remove_cvref_t<P>> {
    static constexpr bool isOutput = false;
};

/// Any other non-const reference is an output. The script passes a placeholder and gets the value as a further result.
template <class T>
requires(!ObjectClass<T> && !std::is_const_v<T>) struct Parameter<T&> {
    static constexpr bool isOutput = true;

    static Fit fit(lua_State* lua, int index) { return std::max(Convert<T>::fit(lua, index), Fit::Convertible); }

    static T get(lua_State* lua, int index) {
        return Convert<T>::fit(lua, index) == Fit::None ? T() : Convert<T>::get(lua, index);
    }
};

/// An object by reference must be there. By pointer, `Handle` or `shared_ptr` it may be absent.
template <ObjectClass T>
struct Parameter<T&> : ConvertObject<std::remove_const_t<T>, Absence::Refused> {
    static constexpr bool isOutput = false;

    static T& get(lua_State* lua, int index) {
        return *ConvertObject<std::remove_const_t<T>, Absence::Refused>::get(lua, index);
    }
};

template <>
struct Parameter<const TypeInfo&> : Parameter<const TypeInfo*> {
    static const TypeInfo& get(lua_State* lua, int index) {
        return required(Convert<const TypeInfo*>::get(lua, index), "the class");
    }
};

template <>
struct Convert<VariableArguments> {
    static constexpr Nil nil = Nil::Included;
    static constexpr auto fit = Convert<Any>::fit;
    static constexpr auto get = anyValuesFrom;
};

template <class Result>
int pushResult(lua_State* lua, Result&& result) {
    using Value = std::remove_cvref_t<Result>;
    if constexpr (std::is_same_v<Value, Routine>) {
        Convert<Routine>::push(lua, std::move(result));
    } else {
        pushValue<Value>(lua, result);
    }
    return 1;
}

/// A tuple is several results.
template <class... Results>
int pushResult(lua_State* lua, std::tuple<Results...>&& results) {
    std::apply([lua](const auto&... each) { (pushValue(lua, each), ...); }, results);
    return sizeof...(Results);
}

template <auto function, class Indexes, class... Parameters>
struct Thunk;

template <auto function, std::size_t... indexes, class... Parameters>
struct Thunk<function, std::index_sequence<indexes...>, Parameters...> {
    static Overload describe() {
        // One function serves both as the Lua function of a callable without other overloads and as the overload
        // that the search calls, so that each thunk holds its conversions once.
        constexpr auto enter = callOverload<invoke, arity, takesMore>;
        Overload described{enter, {Parameter<Parameters>::fit...}, takesMore, {}, enter};
        if (takesMore) {
            described.parameters.pop_back();
        }
        return described;
    }

private:
    static constexpr bool takesMore = (std::is_same_v<std::remove_cvref_t<Parameters>, VariableArguments> || ...);
    /// Further arguments are all optional.
    static constexpr int arity = static_cast<int>(sizeof...(Parameters)) - (takesMore ? 1 : 0);

    static int invoke(lua_State* lua) { return finish(lua, Parameter<Parameters>::get(lua, indexes + 1)...); }

    template <class... Values>
    static int finish(lua_State* lua, Values&&... values) {
        int count = 0;
        if constexpr (std::is_void_v<decltype(callAny<function>(static_cast<Parameters&&>(values)...))>) {
            callAny<function>(static_cast<Parameters&&>(values)...);
        } else {
            count = pushResult(lua, callAny<function>(static_cast<Parameters&&>(values)...));
        }
        ((count += pushOutput<Parameters>(lua, values)), ...);
        return count;
    }

    template <class P, class Value>
    static int pushOutput([[maybe_unused]] lua_State* lua, [[maybe_unused]] const Value& value) {
        if constexpr (Parameter<P>::isOutput) {
            pushValue(lua, value);
        }
        return Parameter<P>::isOutput ? 1 : 0;
    }
};

template <auto function, class... Parameters>
using ThunkOf = Thunk<function, std::index_sequence_for<Parameters...>, Parameters...>;

/// The parameters of a function as scripts see them: a method takes its object, a `Self`, first.
template <class Self, auto function, class Result, class... Parameters>
ThunkOf<function, Parameters...> selectThunk(Result (*)(Parameters...));

template <class Self, auto function, class Result, class Class, class... Parameters>
ThunkOf<function, Self&, Parameters...> selectThunk(Result (Class::*)(Parameters...));

template <class Self, auto function, class Result, class Class, class... Parameters>
ThunkOf<function, Self&, Parameters...> selectThunk(Result (Class::*)(Parameters...) const);

/// The names of a function's own results: none, one, or those of a tuple.
template <class Result>
struct ResultNames {
    static void add(std::vector<std::string>& names) {
        if constexpr (!std::is_void_v<Result>) {
            names.push_back(scriptTypeName<Result>());
        }
    }
};

template <class... Results>
struct ResultNames<std::tuple<Results...>> {
    static void add(std::vector<std::string>& names) { (names.push_back(scriptTypeName<Results>()), ...); }
};

/// What the reference shows of a thunk's function, seen from the class `Self`.
template <class Self, class Thunk>
struct SignatureOf;

template <class Self, auto function, class Indexes, class First, class... Rest>
struct SignatureOf<Self, Thunk<function, Indexes, First, Rest...>> {
    static constexpr bool takesObject =
        ObjectClass<Self> && std::is_lvalue_reference_v<First> && std::is_same_v<std::remove_cvref_t<First>, Self>;

    [[gnu::cold]] static Signature describe() {
        using Result = decltype(callAny<function>(std::declval<First>(), std::declval<Rest>()...));
        Signature signature{.takesObject = takesObject};
        if constexpr (!takesObject) {
            addParameter<First>(signature);
        }
        (addParameter<Rest>(signature), ...);
        ResultNames<std::remove_cvref_t<Result>>::add(signature.results);
        addOutput<First>(signature);
        (addOutput<Rest>(signature), ...);
        return signature;
    }

private:
    template <class P>
    static void addParameter(Signature& signature) {
        signature.parameters.push_back((Parameter<P>::isOutput ? "out " : "") + scriptTypeName<P>());
    }

    template <class P>
    static void addOutput(Signature& signature) {
        if constexpr (Parameter<P>::isOutput) {
            signature.results.push_back(scriptTypeName<P>());
        }
    }
};

template <class Self, auto function, class Indexes>
struct SignatureOf<Self, Thunk<function, Indexes>> {
    [[gnu::cold]] static Signature describe() {
        Signature signature;
        ResultNames<std::remove_cvref_t<decltype(callAny<function>())>>::add(signature.results);
        return signature;
    }
};

template <class Self, class Thunk>
Overload describeThunk() {
    Overload overload = Thunk::describe();
    overload.signature = &SignatureOf<Self, Thunk>::describe;
    return overload;
}

template <class Self, auto function>
Overload overloadOf() {
    if constexpr (std::is_class_v<decltype(function)>) {
        return describeThunk<Self, decltype(selectThunk<Self, function>(+function))>();
    } else {
        return describeThunk<Self, decltype(selectThunk<Self, function>(function))>();
    }
}

}  // namespace hollin
