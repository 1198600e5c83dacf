/*
 * Chooses at compile time, by field type, how a content value becomes a C++ value and how that
 * value is duplicated for a clone. Optionals, pointers and containers hand each inner value to the
 * specialization of its own type, so nested types need no extra code. Records go through
 * `classOf<T>`, whose described fields come back here for their own types. The `CloneMap` is
 * passed down through the nesting until a reference to an engine object looks up its counterpart.
 */
#pragma once

#include "base/shapes.h"
#include "binding/convert_shared.h"
#include "engine/assets/authored_value.h"
#include "engine/scene/clone.h"

// `Authoring<T>` reads a field of type `T` from a content file, and copies it into a clone.

namespace hollin {

// For types that hold no references to objects: the clone map is ignored because there is nothing
// to redirect.
template <class T>
struct CopiedAsItIs {
    static T copy(const T& original, const CloneMap&) { return original; }
};

/// Any class that has no form of its own is a record: a JSON object of its described fields.
template <class T>
struct Authoring {
    static T load(const AuthoredValue& value) {
        T record{};
        classOf<T>.loadFields(&record, value);
        return record;
    }

    // Taken by value because `copyFields` needs a mutable source: the getters of described fields
    // are called on a `T&`.
    static T copy(T original, const CloneMap& clones) {
        // Starting from a whole copy carries over members that aren't described as fields.
        // `copyFields` then replaces the described ones, redirecting their references.
        T record = original;
        classOf<T>.copyFields(&record, &original, clones);
        return record;
    }
};

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Authoring<T> : CopiedAsItIs<T> {
    static T load(const AuthoredValue& value) {
        // `bool` is an integral type too, so it must be tested before the integer branch, which
        // would read it as a number.
        if constexpr (std::is_same_v<T, bool>) {
            return value.asBool();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(value.asEnumerator(classOf<T>));
        } else if constexpr (std::is_integral_v<T>) {
            // The cast does no range check: 300 read into an unsigned 8-bit field becomes 44.
            return static_cast<T>(value.asInt());
        } else if constexpr (std::is_same_v<T, float>) {
            return value.asFloat();
        } else {
            return static_cast<T>(value.asNumber());
        }
    }
};

template <>
struct Authoring<std::string> : CopiedAsItIs<std::string> {
    static std::string load(const AuthoredValue& value) { return value.asText(); }
};

template <>
struct Authoring<Color> : CopiedAsItIs<Color> {
    static Color load(const AuthoredValue& value) { return value.asColor(); }
};

template <>
struct Authoring<Quaternion> : CopiedAsItIs<Quaternion> {
    static Quaternion load(const AuthoredValue& value) { return value.asRotation(); }
};

/// A vector or a rectangle is the list of its numbers.
template <class T>
requires AnyVector<T> || std::is_same_v<T, Rect>
struct Authoring<T> : CopiedAsItIs<T> {
    static T load(const AuthoredValue& value) {
        // The size of `T` gives the count, so a `Vector3` reads three numbers. `bit_cast` needs
        // `T` to be trivially copyable and of the same size, and the listed order is the member
        // order.
        std::array<float, sizeof(T) / sizeof(float)> numbers{};
        value.readNumbers(numbers);
        return std::bit_cast<T>(numbers);
    }
};

template <class T>
struct Authoring<std::optional<T>> {
    static std::optional<T> load(const AuthoredValue& value) {
        return value.isNull() ? std::nullopt : std::optional<T>(Authoring<T>::load(value));
    }

    static std::optional<T> copy(const std::optional<T>& original, const CloneMap& clones) {
        return original ? std::optional<T>(Authoring<T>::copy(*original, clones)) : std::nullopt;
    }
};

/// An engine object is referred to. A plain object is written in place like a record, and each clone gets its own.
template <class T>
struct Authoring<std::shared_ptr<T>> {
    static std::shared_ptr<T> load(const AuthoredValue& value) {
        if constexpr (std::is_base_of_v<Object, T>) {
            // An object that isn't a `T` turns into null here.
            return std::dynamic_pointer_cast<T>(value.asObject(classOf<T>));
        } else if (value.isNull()) {
            return nullptr;
        } else {
            const auto object = std::make_shared<T>();
            // The fields take an untyped pointer and turn it back by way of `AnyObject`. Passing a
            // `T*` directly would give a wrong address wherever that base doesn't lie at the start
            // of `T`.
            classOf<T>.loadFields(static_cast<AnyObject*>(object.get()), value);
            return object;
        }
    }

    static std::shared_ptr<T> copy(const std::shared_ptr<T>& original, const CloneMap& clones) {
        if (!original) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            return sharedOf(*clones.counterpartOf(original.get()));
        } else {
            // Unlike a record, the new object starts from its default constructor, so members that
            // aren't described keep their initial values. Two fields that shared one plain object
            // get separate copies.
            const auto object = std::make_shared<T>();
            classOf<T>.copyFields(static_cast<AnyObject*>(object.get()), static_cast<AnyObject*>(original.get()),
                                  clones);
            return object;
        }
    }
};

template <class T>
struct Authoring<Handle<T>> {
    // The temporary shared pointer is gone after this line, so something else must own the object.
    static Handle<T> load(const AuthoredValue& value) { return Authoring<std::shared_ptr<T>>::load(value).get(); }
    static Handle<T> copy(const Handle<T>& original, const CloneMap& clones) {
        return clones.counterpartOf(original.get());
    }
};

template <class T>
struct Authoring<std::vector<T>> {
    static std::vector<T> load(const AuthoredValue& value) {
        std::vector<T> items;
        for (const AuthoredValue& element : value.elements()) {
            items.push_back(Authoring<T>::load(element));
        }
        return items;
    }

    // `original` is generic so that `AuthoringOfSequence` can pass an `Array` or `List` directly,
    // without first building a vector.
    static std::vector<T> copy(const auto& original, const CloneMap& clones) {
        std::vector<T> items;
        for (const T& element : original) {
            items.push_back(Authoring<T>::copy(element, clones));
        }
        return items;
    }
};

template <class S>
struct AuthoringOfSequence {
    using Items = Authoring<std::vector<typename S::Element>>;

    // Null and empty stay distinct: null gives a sequence without storage, `[]` an empty one, and
    // `copy` keeps that difference.
    static S load(const AuthoredValue& value) { return value.isNull() ? S(nullptr) : S(Items::load(value)); }
    static S copy(const S& original, const CloneMap& clones) {
        return original ? S(Items::copy(original, clones)) : original;
    }
};

template <class T>
struct Authoring<Array<T>> : AuthoringOfSequence<Array<T>> {};
template <class T>
struct Authoring<List<T>> : AuthoringOfSequence<List<T>> {};

template <class Value>
struct Authoring<Map<std::string, Value>> {
    using Table = Map<std::string, Value>;

    static Table load(const AuthoredValue& value) {
        Table map;
        for (const auto& [key, member] : value.members()) {
            map->set(key, Authoring<Value>::load(member));
        }
        return map;
    }

    static Table copy(const Table& original, const CloneMap& clones) {
        if (!original) {
            return nullptr;
        }
        // A default `Map` can be filled at once; one made from `nullptr` stands for no table,
        // which the test above preserves.
        Table map;
        for (const auto& [key, value] : *original) {
            map->set(key, Authoring<Value>::copy(value, clones));
        }
        return map;
    }
};

}  // namespace hollin
