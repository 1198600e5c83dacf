#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/errors.h"

namespace hollin {

/// What a `ReuseList` holds. An override of either step must call it here too.
class ReuseItem {
public:
    virtual ~ReuseItem() = default;

    bool IsFree() const { return _isFree; }
    void setIsFree(bool isFree) { _isFree = isFree; }

    virtual void OnInit() { _isFree = false; }
    virtual void OnRecycle() { _isFree = true; }

private:
    bool _isFree = true;
};

/// Hands out items and takes them back. It doubles when it runs out, and halves when it is mostly idle.
template <class T>
class ReuseList {
public:
    using Item = std::shared_ptr<T>;

    /// Both take in the free items.
    int Count() const { return static_cast<int>(_list.size()); }
    Item operator[](int index) const { return _list[checkedIndex(index, _list.size())]; }

    Item GetFreeItem() {
        auto free = std::ranges::find_if(_list, &T::IsFree) - _list.begin();
        if (free == Count()) {
            grow();
        }
        const Item item = _list[free];
        item->OnInit();
        --_freeCount;
        return item;
    }

    /// Ignores an item that is free or not of this list.
    void Recycle(Item item) {
        if (std::ranges::find(_list, item) == _list.end() || item->IsFree()) {
            return;
        }
        item->OnRecycle();
        ++_freeCount;
        if (Count() > firstBatch && _freeCount * 4 >= Count() * 3) {
            shrink();
        }
    }

    void RecycleAt(int index) { Recycle((*this)[index]); }

private:
    static constexpr int firstBatch = 4;

    void grow() {
        const int batch = _list.empty() ? firstBatch : Count();
        for (int made = 0; made < batch; ++made) {
            _list.push_back(std::make_shared<T>());
        }
        _freeCount += batch;
    }

    void shrink() {
        const int target = Count() - Count() / 2;
        for (int index = Count() - 1; index >= 0 && Count() > target; --index) {
            if (_list[index]->IsFree()) {
                _list.erase(_list.begin() + index);
                --_freeCount;
            }
        }
    }

    std::vector<Item> _list;
    int _freeCount = 0;
};

}  // namespace hollin
