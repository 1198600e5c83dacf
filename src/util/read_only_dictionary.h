#pragma once

#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "base/sequences.h"

namespace hollin {

/// A view of a shared map that refuses every change. Changes made to the map itself show through.
template <class K, class V>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<K, V>;

    explicit ReadOnlyDictionary(Map<K, V> dictionary) : _dictionary(std::move(dictionary)) {}

    static StateError ReadOnlyException() { return StateError("This dictionary is read-only"); }

    bool IsReadOnly() const { return true; }
    int Count() const { return _dictionary->size(); }
    std::vector<K> Keys() const { return _dictionary->keys(); }
    std::vector<V> Values() const { return _dictionary->values(); }
    bool ContainsKey(const K& key) const { return _dictionary->contains(key); }

    /// Throws a KeyError for a missing key.
    const V& operator[](const K& key) const { return _dictionary->at(key); }

    /// A missing key gives the default value.
    bool TryGetValue(const K& key, V& value) const {
        const V* found = _dictionary->find(key);
        value = found ? *found : V();
        return found != nullptr;
    }

    bool Contains(const Pair& pair) const {
        const V* found = _dictionary->find(pair.first);
        return found && *found == pair.second;
    }

    /// Throws an IndexError, and copies nothing, unless all pairs fit from `index` on.
    void CopyTo(const Array<Pair>& array, int index) const {
        checkRange(index, Count(), array.size());
        std::copy(begin(), end(), array.begin() + index);
    }

    auto begin() const { return std::as_const(*_dictionary).begin(); }
    auto end() const { return std::as_const(*_dictionary).end(); }

    void Add(const K&, const V&) { throw ReadOnlyException(); }
    void Add(const Pair&) { throw ReadOnlyException(); }
    void Set(const K&, const V&) { throw ReadOnlyException(); }
    bool Remove(const K&) { throw ReadOnlyException(); }
    bool Remove(const Pair&) { throw ReadOnlyException(); }
    void Clear() { throw ReadOnlyException(); }

private:
    Map<K, V> _dictionary;
};

}  // namespace hollin
