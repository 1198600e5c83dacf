#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/any_object.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"

namespace hollin {

/// A hash map that is walked in the order of insertion. Pointers to values stay valid until their key is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { setAll(entries); }
    OrderedMap(const OrderedMap& other) { setAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;

    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    int size() const { return static_cast<int>(index_.size()); }
    bool empty() const { return index_.empty(); }
    bool contains(const Key& key) const { return index_.contains(key); }

    /// Null when the key is absent.
    Value* find(const Key& key) { return lookUp(key); }
    const Value* find(const Key& key) const { return lookUp(key); }

    /// Throws a KeyError when the key is absent.
    Value& at(const Key& key) { return valueOf(key); }
    const Value& at(const Key& key) const { return valueOf(key); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : append(key, Value());
    }

    /// Adds the key at the end, or replaces its value in place.
    void set(const Key& key, Value value) {
        if (Value* old = find(key)) {
            *old = std::move(value);
        } else {
            append(key, std::move(value));
        }
    }

    /// Adds the key unless it is there, and says whether it did.
    bool tryAdd(const Key& key, Value value) {
        const bool isNew = !contains(key);
        if (isNew) {
            append(key, std::move(value));
        }
        return isNew;
    }

    /// Throws an ArgumentError when the key is there.
    void add(const Key& key, Value value) {
        if (!tryAdd(key, std::move(value))) {
            throw ArgumentError("duplicate key " + textOfKey(key));
        }
    }

    bool remove(const Key& key) {
        const auto node = index_.extract(key);
        if (node) {
            entries_.erase(node.mapped());
        }
        return !node.empty();
    }

    void clear() { *this = OrderedMap(); }

    /// A copy of the keys, safe to walk while callbacks change the map.
    std::vector<Key> keys() const { return column<Key, 0>(); }
    std::vector<Value> values() const { return column<Value, 1>(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static std::string textOfKey(const Key& key) {
        if constexpr (requires { toText(key); }) {
            return quotedExcerptOf(toText(key));
        } else {
            return {};
        }
    }

    Value* lookUp(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    Value& valueOf(const Key& key) const {
        if (Value* value = lookUp(key)) {
            return *value;
        }
        throw KeyError("key not found " + textOfKey(key));
    }

    Value& append(const Key& key, Value value) {
        const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
        index_.emplace(key, entry);
        return entry->second;
    }

    void setAll(const auto& entries) {
        for (const Entry& entry : entries) {
            set(entry.first, entry.second);
        }
    }

    template <class T, int position>
    std::vector<T> column() const {
        std::vector<T> result;
        result.reserve(index_.size());
        for (const Entry& entry : entries_) {
            result.push_back(std::get<position>(entry));
        }
        return result;
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

template <class Key, class Value>
struct MapStorage final : AnyObject {
    OrderedMap<Key, Value> entries;
};

/// An ordered map that native code and scripts share, used like a pointer. It starts out as a new empty map; using a
/// null one throws a NullError.
template <class Key, class Value>
class Map {
public:
    using Storage = MapStorage<Key, Value>;

    Map() : storage_(std::make_shared<Storage>()) {}
    Map(std::nullptr_t) {}
    explicit Map(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

    explicit operator bool() const { return storage_ != nullptr; }
    OrderedMap<Key, Value>& operator*() const { return required(storage_, "the map").entries; }
    OrderedMap<Key, Value>* operator->() const { return &**this; }

    const std::shared_ptr<Storage>& sharedObject() const { return storage_; }

private:
    std::shared_ptr<Storage> storage_;
};

}  // namespace hollin
