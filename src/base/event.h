#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/callback.h"

namespace hollin {

/// The listeners of an event, as an object that scripts can hold.
template <class... Arguments>
class Listeners final : public AnyObject {
public:
    using Listener = Callback<void(Arguments...)>;
    using Snapshot = std::shared_ptr<const std::vector<Listener>>;

    /// An empty callback is ignored. One that is added twice is called twice.
    void add(Listener listener) {
        if (listener) {
            std::vector<Listener> changed = living();
            changed.push_back(std::move(listener));
            publish(std::move(changed));
        }
    }

    /// Removes the last occurrence.
    void remove(const Listener& listener) {
        std::vector<Listener> changed = living();
        const auto found = std::find(changed.rbegin(), changed.rend(), listener);
        if (found != changed.rend()) {
            changed.erase(std::next(found).base());
        }
        publish(std::move(changed));
    }

    void clear() { current_ = nullptr; }

    void invoke(Arguments... arguments) const {
        if (const Snapshot listeners = current_) {
            for (const Listener& listener : *listeners) {
                listener(arguments...);
            }
        }
    }

    /// Null when there are no listeners.
    const Snapshot& snapshot() const { return current_; }

    /// The listeners whose owners are not destroyed.
    std::vector<Listener> living() const {
        std::vector<Listener> listeners = current_ ? *current_ : std::vector<Listener>();
        std::erase_if(listeners, [](const Listener& listener) { return !listener; });
        return listeners;
    }

private:
    // A change makes a new list, so that a call in progress keeps its own and calling allocates nothing.
    void publish(std::vector<Listener> listeners) {
        current_ = listeners.empty() ? nullptr : std::make_shared<std::vector<Listener>>(std::move(listeners));
    }

    Snapshot current_;
};

/// A list of callbacks, called in the order of adding. A call reaches those that were listening when it began,
/// whatever they add, remove or destroy. An error ends the call and reaches the caller.
template <class... Arguments>
class Event {
public:
    using Listener = Callback<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// A script may still hold the list, and its functions may hold the script's reference in turn.
    ~Event() { clear(); }

    void add(Listener listener) { listeners().add(std::move(listener)); }
    void remove(const Listener& listener) { listeners().remove(listener); }

    void clear() {
        if (listeners_) {
            listeners_->clear();
        }
    }

    bool empty() const { return !snapshot(); }

    bool contains(const Listener& listener) const {
        const auto all = snapshot();
        return all && std::find(all->begin(), all->end(), listener) != all->end();
    }

    void operator()(Arguments... arguments) const {
        if (listeners_) {
            listeners_->invoke(arguments...);
        }
    }

    /// Null when there are no listeners.
    typename Listeners<Arguments...>::Snapshot snapshot() const {
        return listeners_ ? listeners_->snapshot() : nullptr;
    }

    Listeners<Arguments...>& listeners() const {
        if (!listeners_) {
            listeners_ = std::make_shared<Listeners<Arguments...>>();
        }
        return *listeners_;
    }

private:
    mutable std::shared_ptr<Listeners<Arguments...>> listeners_;
};

}  // namespace hollin
