/*
 * Describes the native shared containers and callbacks to scripts, with one specialization of
 * `SharedClass` for each kind. Each one names its storage type, which the bound functions take as
 * their first argument, and registers those functions through a class builder in `describe`.
 * Nothing is registered up front: `sharedClassOf` looks up the description by storage type and
 * runs `describe` when it finds the type not yet described.
 */
#pragma once

#include "binding/class_builder.h"

// What scripts can do with arrays, lists, maps, callbacks and listener lists.

namespace hollin {

// Has no general definition, so asking for a type without a specialization fails to compile.
template <class Shared>
struct SharedClass;

/// The names of arguments that only their types tell apart: "argument", or "argument1, argument2" for more.
inline std::string argumentNames(std::size_t count) {
    if (count == 1) {
        return "argument";
    }
    // A count of 0 gives the empty text, and 3 gives "argument1, argument2, argument3".
    std::string names;
    for (std::size_t i = 1; i <= count; ++i) {
        names += concat(i > 1 ? ", " : "", "argument", i);
    }
    return names;
}

// What arrays and lists share. `describe` hands back the builder, so that a list can chain its own
// members onto it.
template <class T, Length length>
struct SequenceClass {
    using Storage = SequenceStorage<T, length>;

    static int size(Storage& self) { return static_cast<int>(self.items.size()); }
    // The index arrives signed and goes through `checkedIndex` with the current size before it
    // reaches the items, for reads and writes alike.
    static T at(Storage& self, std::int64_t index) { return self.items[checkedIndex(index, self.items.size())]; }

    static void setAt(Storage& self, std::int64_t index, T value) {
        self.items[checkedIndex(index, self.items.size())] = std::move(value);
    }

    static ClassBuilder<Storage> describe(std::string_view name) {
        return describeUnnamed<Storage>(name).template property<&size>("Length").template indexer<&at, &setAt>("index");
    }
};

template <class T>
struct SharedClass<Array<T>> : SequenceClass<T, Length::Fixed> {
    static void describe() { SequenceClass<T, Length::Fixed>::describe("Array"); }
};

// A list answers to "Count" as well as the inherited "Length"; both read the same `size`.
template <class T>
struct SharedClass<List<T>> : SequenceClass<T, Length::Growable> {
    using Base = SequenceClass<T, Length::Growable>;
    using typename Base::Storage;

    static void add(Storage& self, T value) { self.items.push_back(std::move(value)); }
    // Goes through a temporary `List` over the same storage, so that scripts get the position
    // rules of the list's own `insert`. `removeAt` does likewise.
    static void insert(Storage& self, int index, T value) { List<T>(sharedOf(self)).insert(index, std::move(value)); }
    static void removeAt(Storage& self, int index) { List<T>(sharedOf(self)).removeAt(index); }
    static void clear(Storage& self) { self.items.clear(); }

    static void describe() {
        Base::describe("List")
            .template property<&Base::size>("Count")
            .template function<&add>("Add", "value")
            .template function<&insert>("Insert", "index, value")
            .template function<&removeAt>("RemoveAt", "index")
            .template function<&clear>("Clear");
    }
};

template <class Key, class Value>
struct SharedClass<Map<Key, Value>> {
    using Storage = MapStorage<Key, Value>;

    static int size(Storage& self) { return self.entries.size(); }
    static Array<Key> keys(Storage& self) { return self.entries.keys(); }
    static bool containsKey(Storage& self, Key key) { return self.entries.contains(key); }
    static void set(Storage& self, Key key, Value value) { self.entries.set(key, std::move(value)); }
    static void add(Storage& self, Key key, Value value) { self.entries.add(key, std::move(value)); }
    static bool remove(Storage& self, Key key) { return self.entries.remove(key); }
    static void clear(Storage& self) { self.entries.clear(); }

    // Serves both the indexer and "Get". An absent key gives an empty optional, and a present one
    // a copy, so no pointer into the entries gets out.
    static std::optional<Value> find(Storage& self, Key key) {
        const Value* value = self.entries.find(key);
        return value ? std::optional<Value>(*value) : std::nullopt;
    }

    static void describe() {
        describeUnnamed<Storage>("Map")
            .template property<&size>("Count")
            .template property<&keys>("Keys")
            .template indexer<&find, &set>("key")
            .template function<&find>("Get", "key")
            .template function<&containsKey>("ContainsKey", "key")
            .template function<&add>("Add", "key, value")
            .template function<&remove>("Remove", "key")
            .template function<&clear>("Clear");
    }
};

template <class Result, class... Arguments>
struct SharedClass<Callback<Result(Arguments...)>> {
    using Storage = typename Callback<Result(Arguments...)>::Target;

    /// Like a Lua function, it ignores arguments beyond its own.
    static Result call(Storage& self, Arguments... arguments, VariableArguments) {
        // The unnamed last parameter takes in the surplus: a callback of two arguments that is
        // called with five gets the first two.
        return Callback<Result(Arguments...)>(sharedOf(self))(std::forward<Arguments>(arguments)...);
    }

    static void describe() {
        describeUnnamed<Storage>("Callback").template operation<&call>("__call", argumentNames(sizeof...(Arguments)));
    }
};

template <class... Arguments>
struct SharedClass<Event<Arguments...>> {
    using Storage = Listeners<Arguments...>;

    static void describe() {
        // Two arguments give "listener(argument1, argument2)", and none gives "listener()".
        const std::string listener = concat("listener(", argumentNames(sizeof...(Arguments)), ")");
        describeUnnamed<Storage>("Listeners")
            .template function<&Storage::add>("AddListener", listener)
            .template function<&Storage::remove>("RemoveListener", listener)
            .template function<&Storage::clear>("RemoveAllListeners")
            .template function<&Storage::invoke>("Invoke", argumentNames(sizeof...(Arguments)));
    }
};

template <class Shared>
const ClassDescription& sharedClassOf() {
    const ClassDescription& type = classOf<typename SharedClass<Shared>::Storage>;
    // Without this test, each request would run the builder again for a type already described.
    if (!type.isDescribed()) {
        SharedClass<Shared>::describe();
    }
    return type;
}

}  // namespace hollin
