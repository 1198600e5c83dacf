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
        items_.push_back(std::move(element));
        siftUp(count() - 1);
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
        items_[checkedIndex(index, items_.size())] = std::move(element);
        if (siftUp(index) == index) {
            heapify(index);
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
    int cmp(int node1, int node2) const {
        const int order = comp(items_[node1], items_[node2]);
        return top == HeapTop::Smallest ? order : -order;
    }

    /// Sifts a node down among the first `size` elements. It sinks past equal children, the right one first.
    void heapify(int node, int size) {
        for (int child = 2 * node + 1; child < size; child = 2 * node + 1) {
            if (child + 1 < size) {
                child += cmp(child + 1, child) <= 0;
            }
            if (cmp(child, node) > 0) {
                return;
            }
            std::swap(items_[node], items_[child]);
            node = child;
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

    /// Gives the place where the node ends up. It stays below an equal parent.
    int siftUp(int node) {
        while (node > 0 && cmp(node, (node - 1) / 2) < 0) {
            std::swap(items_[node], items_[(node - 1) / 2]);
            node = (node - 1) / 2;
        }
        return node;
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
