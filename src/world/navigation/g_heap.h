#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/errors.h"

namespace hollin {

/// Orders elements by their own `<`. Like every comparer, it answers below 0, 0 or above 0.
struct OwnComparison {
    template <class T>
    int operator()(const T& a, const T& b) const {
        return a < b ? -1 : b < a ? 1 : 0;
    }
};

enum class HeapTop { Smallest, Largest };

/// A binary heap in a list. Operations that leave the list out of heap order say so in `isHeap`, and the next `add`
/// or `remove` restores it. The order is a template argument, so that comparisons are inlined into the path search.
template <class T, class Comparer = OwnComparison, HeapTop top = HeapTop::Smallest>
class GHeap {
public:
    GHeap() = default;
    explicit GHeap(Comparer comparer) : comp(std::move(comparer)) {}
    explicit GHeap(std::size_t capacity) { items_.reserve(capacity); }
    explicit GHeap(std::span<const T> collection) { addAll(collection); }

    int count() const { return static_cast<int>(items_.size()); }
    const T& operator[](int index) const { return items_[checkedIndex(index, items_.size())]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void clear() { items_.clear(); }

    /// Puts the element at the end of the list, wherever it belongs in the heap.
    void append(T element) {
        items_.push_back(std::move(element));
        isHeap = false;
    }

    bool add(T element) {
        restoreOrder();
        items_.push_back(element);
        rise(count() - 1, std::move(element));
        return true;
    }

    bool addAll(std::span<const T> collection) {
        items_.insert(items_.end(), collection.begin(), collection.end());
        rebuildHeap();
        return true;
    }

    /// Throws an IndexError for an index outside the list.
    T removeAt(int index) {
        restoreOrder();
        T removed = std::move(items_[checkedIndex(index, items_.size())]);
        T last = std::move(items_.back());
        items_.pop_back();
        if (index < count()) {
            replace(index, std::move(last));
        }
        return removed;
    }

    /// Removes the first equal element, and says whether there was one.
    bool remove(const T& element) {
        restoreOrder();
        const auto found = std::find(begin(), end(), element);
        if (found == end()) {
            return false;
        }
        removeAt(static_cast<int>(found - begin()));
        return true;
    }

    /// Overwrites an element and moves it to its place, which may lie above or below.
    void replace(int index, T element) {
        checkedIndex(index, items_.size());
        if (belongsAbove(index, element)) {
            rise(index, std::move(element));
        } else {
            sink(index, std::move(element), count());
        }
    }

    void rebuildHeap() {
        for (int node = count() / 2; node >= 0; --node) {
            heapify(node);
        }
        isHeap = true;
    }

    /// Sorts the list ascending.
    void sort() {
        std::stable_sort(items_.begin(), items_.end(), [this](const T& a, const T& b) { return comp(a, b) < 0; });
        isHeap = false;
    }

    /// Below 0 when the element at `node1` belongs nearer to the top.
    int cmp(int node1, int node2) const { return compare((*this)[node1], (*this)[node2]); }

    /// Sifts a node down among the first `size` elements. It sinks past equal children, the right one first.
    void heapify(int node, int size) {
        if (node < size) {
            sink(node, std::move(items_[node]), size);
        }
    }

    void heapify(int node) { heapify(node, count()); }

    Comparer comp;
    bool isHeap = true;

private:
    void restoreOrder() {
        if (!isHeap) {
            rebuildHeap();
        }
    }

    int compare(const T& a, const T& b) const { return top == HeapTop::Smallest ? comp(a, b) : -comp(a, b); }

    bool belongsAbove(int node, const T& element) const {
        return node > 0 && compare(element, items_[(node - 1) / 2]) < 0;
    }

    /// These two move a gap until `element` fits into it.
    void rise(int gap, T element) {
        for (; belongsAbove(gap, element); gap = (gap - 1) / 2) {
            items_[gap] = std::move(items_[(gap - 1) / 2]);
        }
        items_[gap] = std::move(element);
    }

    void sink(int gap, T element, int size) {
        for (int child = 2 * gap + 1; child < size; child = 2 * gap + 1) {
            if (child + 1 < size) {
                child += compare(items_[child + 1], items_[child]) <= 0;
            }
            if (compare(items_[child], element) > 0) {
                break;
            }
            items_[gap] = std::move(items_[child]);
            gap = child;
        }
        items_[gap] = std::move(element);
    }

    std::vector<T> items_;
};

template <class T, class Comparer = OwnComparison>
class GMinHeap : public GHeap<T, Comparer> {
public:
    using GHeap<T, Comparer>::GHeap;

    T deleteMin() { return this->removeAt(0); }

    /// An ascending list is in heap order already.
    void sort() {
        GHeap<T, Comparer>::sort();
        this->isHeap = true;
    }
};

template <class T, class Comparer = OwnComparison>
class GMaxHeap : public GHeap<T, Comparer, HeapTop::Largest> {
public:
    using GHeap<T, Comparer, HeapTop::Largest>::GHeap;

    T deleteMax() { return this->removeAt(0); }
};

}  // namespace hollin
