/*
 * Carries containers, callbacks and events between Lua and native code, sharing one object where
 * both sides can use it and copying where they can't. `storageAt` decides which: a boxed object of
 * the very storage type wanted is handed on through `sharedOf`, while a Lua table is read item by
 * item into a new container. Items go through their own `Convert`, so containers nest. A script
 * function becomes a callback target that holds a reference to it and calls back into Lua.
 */
#pragma once

#include <algorithm>

#include "base/bytes.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "binding/convert.h"

// The conversions of what native code and scripts share: arrays, lists, maps, callbacks and listener lists.

namespace hollin {

template <class T>
inline constexpr bool isSharedType = false;
template <class T>
inline constexpr bool isSharedType<Array<T>> = true;
template <class T>
inline constexpr bool isSharedType<List<T>> = true;
template <class Key, class Value>
inline constexpr bool isSharedType<Map<Key, Value>> = true;

/// An array, a list or a map, which native code and scripts share.
template <class T>
concept IsShared = isSharedType<T>;

/// The description of one such instantiation, made when it is first needed. Defined in shared_classes.h.
template <class Shared>
const ClassDescription& sharedClassOf();

/// The storage behind a native container at `index`; null for every other value.
template <class Storage>
Storage* storageAt(lua_State* lua, int index) {
    const ObjectBox* box = boxAt(lua, index);
    // A dynamic cast of null gives null, so an object that is no longer living reads just like a
    // value that was never a container.
    return box ? dynamic_cast<Storage*>(box->living()) : nullptr;
}

/// A vector is copied both ways. It takes a Lua sequence, an array or a list, and nil as empty; scripts get a new list.
template <class T>
struct Convert<std::vector<T>> {
    static constexpr Nil nil = Nil::Replaced;
    // Only vectors of 8-bit integers also take a Lua string, one item per byte: "abc" gives three
    // items.
    static constexpr bool holdsBytes = std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>;

    static const std::vector<T>* nativeItemsAt(lua_State* lua, int index) {
        if (const auto* array = storageAt<typename Array<T>::Storage>(lua, index)) {
            return &array->items;
        }
        const auto* list = storageAt<typename List<T>::Storage>(lua, index);
        return list ? &list->items : nullptr;
    }

    static Fit fit(lua_State* lua, int index) {
        if (!lua_istable(lua, index)) {
            const bool converts = lua_isnil(lua, index) || (holdsBytes && lua_type(lua, index) == LUA_TSTRING);
            return nativeItemsAt(lua, index) ? Fit::Exact : converts ? Fit::Convertible : Fit::None;
        }
        // Only the first item is rated, so `{1, "x"}` rates as its 1 does, and trouble with a
        // later item shows up only in `get`. An empty table has no first item and is Convertible
        // for every item type.
        lua_rawgeti(lua, index, 1);
        const Fit first = lua_isnil(lua, -1) ? Fit::Convertible : Convert<T>::fit(lua, lua_gettop(lua));
        lua_pop(lua, 1);
        // A table rates below a native container, which is Exact, because it has to be copied.
        // Even an exact first item makes it no more than Derived, and any other makes it
        // Convertible at most.
        return first == Fit::Exact ? Fit::Derived : std::min(first, Fit::Convertible);
    }

    static std::vector<T> get(lua_State* lua, int index) {
        if (lua_istable(lua, index)) {
            // Reading pushes items, which would shift what a negative index means, so the index is
            // made absolute first.
            return readTable(lua, absoluteIndex(lua, index));
        }
        if (const std::vector<T>* items = nativeItemsAt(lua, index)) {
            return *items;
        }
        if constexpr (holdsBytes) {
            if (lua_type(lua, index) == LUA_TSTRING) {
                const std::string_view text = textAt(lua, index);
                return std::vector<T>(text.begin(), text.end());
            }
        }
        if (!lua_isnil(lua, index)) {
            throwMismatch(lua, index, "array");
        }
        return {};
    }

    static void push(lua_State* lua, const std::vector<T>& items) { pushValue(lua, List<T>(items)); }

private:
    static std::vector<T> readTable(lua_State* lua, int table) {
        // A nested array is read while the outer item is still on the stack, so each level
        // reserves its own slots.
        luaL_checkstack(lua, LUA_MINSTACK, "reading an array");
        std::vector<T> items;
        // A nil inside the counted length isn't skipped. It goes to the item's conversion, which
        // refuses it for an integer and makes an absent value of it for an optional.
        for (int position = 1, count = static_cast<int>(lua_objlen(lua, table)); position <= count; ++position) {
            lua_rawgeti(lua, table, position);
            items.push_back(Convert<T>::get(lua, lua_gettop(lua)));
            lua_pop(lua, 1);
        }
        return items;
    }
};

/// An array or a list is shared when the script has one of the very kind, and is otherwise read like a vector.
template <class S>
struct ConvertSequence : Convert<std::vector<typename S::Element>> {
    using Copying = Convert<std::vector<typename S::Element>>;
    static constexpr Nil nil = Nil::Absent;

    static S get(lua_State* lua, int index) {
        // Sharing needs the same kind and the same item type. `fit` is inherited from the vector
        // and rates an array and a list alike as Exact, but a list given for an array is copied
        // here, so native changes to it don't reach the script.
        if (auto* storage = storageAt<typename S::Storage>(lua, index)) {
            return S(sharedOf(*storage));
        }
        // Nil must be caught before the vector's `get`, which would turn it into an empty sequence
        // and lose the difference between absent and empty.
        return lua_isnil(lua, index) ? S(nullptr) : S(Copying::get(lua, index));
    }

    static void push(lua_State* lua, const S& sequence) {
        pushObject(lua, sequence.sharedObject().get(), &sharedClassOf<S>());
    }
};

template <class T>
struct Convert<Array<T>> : ConvertSequence<Array<T>> {};
template <class T>
struct Convert<List<T>> : ConvertSequence<List<T>> {};

/// An array of optional values whose values must all be there, as well as the array.
template <class T>
struct Convert<Required<Array<std::optional<T>>>> {
    using Items = Array<std::optional<T>>;
    static constexpr Nil nil = Nil::Refused;

    static Fit fit(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? Fit::None : Convert<Items>::fit(lua, index);
    }

    static Required<Items> get(lua_State* lua, int index) {
        const std::string expected = scriptTypeName<Required<Items>>();
        if (lua_isnil(lua, index)) {
            throwMismatch(lua, index, expected);
        }
        Items items = Convert<Items>::get(lua, index);
        // The items' own conversion accepts nil, so holes can be found only after reading. Items
        // of 1, nil and 3 arrive as 1, absent and 3, and are refused here. `fit` doesn't look for
        // holes, so they never steer the choice of an overload.
        if (std::ranges::any_of(items, [](const std::optional<T>& item) { return !item; })) {
            throw MismatchError(expected + " expected, got an array with nil in it");
        }
        return {std::move(items)};
    }
};

template <class Key, class Value>
struct Convert<Map<Key, Value>> {
    using Storage = MapStorage<Key, Value>;
    static constexpr Nil nil = Nil::Absent;

    static Fit fit(lua_State* lua, int index) {
        if (storageAt<Storage>(lua, index)) {
            return Fit::Exact;
        }
        // Keys and values aren't rated, so overloads that differ only in the types of their maps
        // rate a Lua table equally.
        return lua_istable(lua, index) || lua_isnil(lua, index) ? Fit::Convertible : Fit::None;
    }

    static Map<Key, Value> get(lua_State* lua, int index) {
        if (auto* storage = storageAt<Storage>(lua, index)) {
            return Map<Key, Value>(sharedOf(*storage));
        }
        if (fit(lua, index) == Fit::None) {
            throwMismatch(lua, index, "map");
        }
        return lua_isnil(lua, index) ? nullptr : readTable(lua, absoluteIndex(lua, index));
    }

    static void push(lua_State* lua, const Map<Key, Value>& map) {
        pushObject(lua, map.sharedObject().get(), &sharedClassOf<Map<Key, Value>>());
    }

private:
    static Map<Key, Value> readTable(lua_State* lua, int table) {
        luaL_checkstack(lua, LUA_MINSTACK, "reading a map");
        // The map exists before the first entry is read, so an empty table gives an empty map, and
        // only nil gives an absent one.
        Map<Key, Value> map;
        for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 2)) {
            // Reading a number as a text changes it in place, so the walk keeps its own key.
            lua_pushvalue(lua, -2);
            const int key = lua_gettop(lua);
            // If the walk's key is at 5 and its value at 6, the copied key is at 7, so `key - 1`
            // is the value. The loop then pops two, leaving the key at 5 for `lua_next`.
            map->set(Convert<Key>::get(lua, key), Convert<Value>::get(lua, key - 1));
        }
        return map;
    }
};

template <class Result, class... Arguments>
struct Convert<Callback<Result(Arguments...)>> {
    using Native = Callback<Result(Arguments...)>;
    static constexpr Nil nil = Nil::Absent;

    /// Calls a script function, or through Lua a native callback of another signature.
    struct ScriptTarget final : Native::Target {
        ScriptTarget(lua_State* lua, int index) : function(lua, index) {
            // Every read of a script function makes a new target, so the identity comes from the
            // function itself. A native callback of another signature passes on its own, and stays
            // recognisable through the wrapper.
            const auto* native = storageAt<CallbackState>(lua, index);
            this->identity = native ? native->identity : CallbackIdentity{function.identity()};
        }

        Result invoke(Arguments... arguments) override {
            constexpr bool hasResult = !std::is_void_v<Result>;
            // A variable can't be void, so a callback without a result keeps an unused bool, and
            // the cast to void at the end drops it.
            std::conditional_t<hasResult, Result, bool> result{};
            function.use([&](lua_State* lua) {
                (pushValue(lua, arguments), ...);
                // The fold has pushed the arguments from left to right, as Lua expects them. The
                // call is unprotected, so an error in the script passes through here instead of
                // giving a result.
                lua_call(lua, sizeof...(Arguments), hasResult ? 1 : 0);
                if constexpr (hasResult) {
                    // Lua fills in nil when the function returns nothing. That becomes a default
                    // value even for a type whose conversion refuses nil, so a callback wanted for
                    // an int gives 0.
                    result = lua_isnil(lua, -1) ? Result() : Convert<Result>::get(lua, lua_gettop(lua));
                }
            });
            return static_cast<Result>(result);
        }

        LuaReference function;
    };

    static Fit fit(lua_State* lua, int index) {
        return storageAt<typename Native::Target>(lua, index) ? Fit::Exact : Convert<LuaFunction>::fit(lua, index);
    }

    static Native get(lua_State* lua, int index) {
        // A callback of the same signature is handed back as its own target, so calling it takes
        // no detour through Lua.
        if (auto* target = storageAt<typename Native::Target>(lua, index)) {
            return Native(sharedOf(*target));
        }
        if (fit(lua, index) == Fit::None) {
            throwMismatch(lua, index, "function");
        }
        if (lua_isnil(lua, index)) {
            return nullptr;
        }
        return Native(std::shared_ptr<typename Native::Target>(std::make_shared<ScriptTarget>(lua, index)));
    }

    static void push(lua_State* lua, const Native& callback) {
        pushObject(lua, callback.target().get(), &sharedClassOf<Native>());
    }
};

template <class... Arguments>
struct Convert<Event<Arguments...>> {
    // There is no `fit` or `get`: an event can only be given to scripts, not read from them. What
    // they get is its listener list itself, by address, and not a copy.
    static constexpr Nil nil = Nil::Refused;

    static void push(lua_State* lua, const Event<Arguments...>& event) {
        pushObject(lua, &event.listeners(), &sharedClassOf<Event<Arguments...>>());
    }
};

}  // namespace hollin
