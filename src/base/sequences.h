#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/any_object.h"
#include "base/errors.h"

// Arrays and lists that native code and scripts share. A copy is another reference to the same elements, and
// constness is that of a pointer. Either can be null; using a null one throws a NullError.

namespace hollin {

enum class Length { Fixed, Growable };

template <class T, Length length>
struct SequenceStorage final : AnyObject {
    explicit SequenceStorage(std::vector<T> elements) : items(std::move(elements)) {}

    std::size_t payloadBytes() const override { return items.capacity() * sizeof(T); }

    std::vector<T> items;
};

/// What arrays and lists have in common.
template <class T, Length length>
class Sequence {
public:
    using Element = T;
    using Storage = SequenceStorage<T, length>;

    Sequence(std::nullptr_t) {}
    Sequence(std::vector<T> items) : storage_(std::make_shared<Storage>(std::move(items))) {}
    Sequence(std::initializer_list<T> items) : Sequence(std::vector<T>(items)) {}
    explicit Sequence(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

    explicit operator bool() const { return storage_ != nullptr; }

    int size() const { return static_cast<int>(elements().size()); }
    bool empty() const { return elements().empty(); }
    bool isNullOrEmpty() const { return !storage_ || empty(); }

    /// Throws an IndexError for an index out of range.
    decltype(auto) operator[](std::int64_t index) const { return elements()[checkedIndex(index, elements().size())]; }

    auto begin() const { return elements().begin(); }
    auto end() const { return elements().end(); }
    T* data() const { return elements().data(); }

    /// -1 when the element is not there.
    int indexOf(const T& element) const {
        const auto found = std::find(begin(), end(), element);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool contains(const T& element) const { return indexOf(element) >= 0; }

    /// A copy of the elements, safe to walk while callbacks change the sequence.
    std::vector<T> snapshot() const { return elements(); }

    const std::shared_ptr<Storage>& sharedObject() const { return storage_; }

    /// True for the very same sequence, not for equal elements.
    bool operator==(const Sequence& other) const { return storage_ == other.storage_; }

protected:
    std::vector<T>& elements() const { return required(storage_, "the array or list").items; }

private:
    std::shared_ptr<Storage> storage_;
};

/// A sequence of fixed length. It starts out null.
template <class T>
class Array : public Sequence<T, Length::Fixed> {
public:
    using Sequence<T, Length::Fixed>::Sequence;

    Array() : Array(nullptr) {}

    /// `length` default elements. Throws an IndexError when it is negative or beyond 32 bits.
    static Array ofLength(std::int64_t length) {
        checkRange(0, length, INT32_MAX);
        return std::vector<T>(static_cast<std::size_t>(length));
    }
};

/// A sequence that grows. It starts out as a new empty list.
template <class T>
class List : public Sequence<T, Length::Growable> {
public:
    using Sequence<T, Length::Growable>::Sequence;

    List() : List(std::vector<T>()) {}

    std::vector<T>& items() const { return this->elements(); }

    void add(T element) const { items().push_back(std::move(element)); }
    void clear() const { items().clear(); }

    void insert(int index, T element) const {
        items().insert(this->begin() + checkedIndex(index, items().size() + 1), std::move(element));
    }

    void removeAt(int index) const { items().erase(this->begin() + checkedIndex(index, items().size())); }

    /// Removes the first equal element, and says whether there was one.
    bool remove(const T& element) const {
        const int index = this->indexOf(element);
        if (index >= 0) {
            removeAt(index);
        }
        return index >= 0;
    }
};

}  // namespace hollin
