#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/any_object.h"
#include "base/errors.h"

namespace hollin {

/// What makes two callbacks the same one.
struct CallbackIdentity {
    const void* code = nullptr;
    const void* object = nullptr;

    bool operator==(const CallbackIdentity&) const = default;
};

/// The part of a callback's shared state that does not depend on its signature.
struct CallbackState : AnyObject {
    CallbackIdentity identity{this};
    Lifetime owner;
};

template <class Signature>
class Callback;

/// A function value that can be compared, so that a listener can be found again and removed.
///
/// Copies are equal. So are two callbacks made by `bind` from the same method and object, and two made from the same
/// script function. A callback with an owner does nothing once the owner is destroyed, and neither does an empty one:
/// both give a default result. A callback stays alive while it runs, even when it replaces itself.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    struct Target : CallbackState {
        virtual Result invoke(Arguments... arguments) = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(std::shared_ptr<Target> target) : target_(std::move(target)) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Arguments...>)
        Callback(Function function)
        : target_(std::make_shared<TargetOf<Function>>(std::move(function))) {
        if constexpr (std::is_pointer_v<Function>) {
            target_->identity = {reinterpret_cast<const void*>(function)};
        }
    }

    /// Runs only while `owner`, an engine object, lives: the way to capture `this` in a component.
    template <class Function>
    Callback(const AnyObject* owner, Function function) : Callback(std::move(function)) {
        target_->owner = owner->lifetime();
    }

    /// Calls `method` on `object`. An engine object is held weakly; any other must outlive the callback.
    template <auto method, class T>
    static Callback bind(T* object) {
        static char uniquePerMethod = 0;
        Callback callback([object](Arguments... arguments) { return (object->*method)(arguments...); });
        callback.target_->identity = {&uniquePerMethod, object};
        if constexpr (std::is_base_of_v<AnyObject, T>) {
            callback.target_->owner = object->lifetime();
        }
        return callback;
    }

    explicit operator bool() const { return target_ && (!target_->owner || *target_->owner); }

    Result operator()(Arguments... arguments) const {
        if (!*this) {
            return Result();
        }
        const std::shared_ptr<Target> pinned = target_;
        return pinned->invoke(std::forward<Arguments>(arguments)...);
    }

    bool operator==(const Callback& other) const {
        return target_ && other.target_ ? target_->identity == other.target_->identity : target_ == other.target_;
    }

    const std::shared_ptr<Target>& target() const { return target_; }

private:
    template <class Function>
    struct TargetOf final : Target {
        explicit TargetOf(Function body) : function(std::move(body)) {}

        Result invoke(Arguments... arguments) override {
            return static_cast<Result>(function(std::forward<Arguments>(arguments)...));
        }

        Function function;
    };

    std::shared_ptr<Target> target_;
};

using Action = Callback<void()>;

}  // namespace hollin
