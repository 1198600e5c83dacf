#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace hollin {

/// A first-in, first-out queue through which threads hand over.
template <class T>
class LockedQueue {
public:
    void push(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    std::optional<T> tryPop() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) {
            return std::nullopt;
        }
        std::optional<T> item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    std::size_t size() const {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }

    void clear() {
        // One by one, so that no item's destructor runs under the lock.
        while (tryPop()) {
        }
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace hollin
