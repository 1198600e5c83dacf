#pragma once

#include <concepts>
#include <cstddef>

#include "base/any_object.h"
#include "base/errors.h"

namespace hollin {

/// A weak reference to an engine object. It is false once the target is destroyed, and throws a NullError when it is
/// used then. `T` may be incomplete wherever a handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), lifetime_(target ? target->lifetime() : nullptr) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    explicit operator bool() const { return lifetime_ && *lifetime_; }

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* get() const { return *this ? target_ : nullptr; }

    T& operator*() const { return required(get(), "the object"); }
    T* operator->() const { return &**this; }

    /// The target as a `U`; empty when it is of another class.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    /// Stays the same, and unique, after the target is destroyed.
    const void* identity() const { return lifetime_.get(); }

    /// A destroyed object equals none.
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace hollin
