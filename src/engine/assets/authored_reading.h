#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

#include "engine/assets/authored_value.h"

// What the loaders of JSON assets have in common.

namespace hollin {

using AuthoredMembers = std::vector<std::pair<std::string, AuthoredValue>>;

/// A vector or a rectangle.
template <class T>
T numbersOf(const AuthoredValue& value) {
    std::array<float, sizeof(T) / sizeof(float)> numbers{};
    value.readNumbers(numbers);
    return std::bit_cast<T>(numbers);
}

template <class T>
T numbersOr(const AuthoredValue& owner, const std::string& member, T fallback) {
    const std::optional<AuthoredValue> value = owner.find(member);
    return value ? numbersOf<T>(*value) : fallback;
}

inline AuthoredMembers membersOf(const AuthoredValue& owner, const std::string& member) {
    const std::optional<AuthoredValue> value = owner.find(member);
    return value ? value->members() : AuthoredMembers();
}

/// Each element as `read` gives it; none when the list is left out.
template <class Read>
auto listOf(const std::optional<AuthoredValue>& list, Read read) {
    std::vector<std::invoke_result_t<Read, const AuthoredValue&>> items;
    for (const AuthoredValue& element : list ? list->elements() : std::vector<AuthoredValue>()) {
        items.push_back(std::invoke(read, element));
    }
    return items;
}

/// The two elements of a list that must have two.
inline std::pair<AuthoredValue, AuthoredValue> pairOf(const AuthoredValue& value, std::string_view expected) {
    const std::vector<AuthoredValue> elements = value.elements();
    if (elements.size() != 2) {
        value.fail(expected);
    }
    return {elements[0], elements[1]};
}

/// A misspelt member would otherwise be left out without a word.
inline void checkMembers(const AuthoredValue& object, std::initializer_list<std::string_view> known,
                         std::string_view what) {
    for (const auto& [name, value] : object.members()) {
        if (std::ranges::find(known, name) == known.end()) {
            value.fail("a member of " + std::string(what));
        }
    }
}

}  // namespace hollin
