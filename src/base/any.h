#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/any_object.h"
#include "base/handle.h"

namespace hollin {

/// A value of any type, as events, JSON and scripts pass them: absent, a truth value, a number, a text or an object.
/// Arrays, lists, maps and script tables are objects; vectors and other records go in through `Any::boxed`.
/// A destroyed object reads as absent.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(bool value) : value_(value) {}
    Any(int value) : value_(value) {}
    Any(std::int64_t value) : value_(value) {}
    Any(float value) : value_(value) {}
    Any(double value) : value_(value) {}
    Any(const char* text) : value_(std::string(text)) {}
    Any(std::string_view text) : value_(std::string(text)) {}
    Any(std::string text) : value_(std::move(text)) {}
    Any(AnyObject* object);

    template <class T>
    Any(const std::shared_ptr<T>& object) : Any(static_cast<AnyObject*>(object.get())) {}

    template <class T>
    Any(const Handle<T>& object) : Any(static_cast<AnyObject*>(object.get())) {}

    template <class T>
    Any(const std::optional<T>& value) : Any(value ? Any(*value) : Any()) {}

    /// Arrays, lists, maps and script references give the object that they share.
    template <class T, class = decltype(std::declval<const T&>().sharedObject())>
    Any(const T& reference) : Any(reference.sharedObject()) {}

    /// Without this, a pointer to an incomplete class would count as a truth value.
    Any(const void*) = delete;

    template <class T>
    static Any boxed(T value) {
        return std::make_shared<Boxed<T>>(std::move(value));
    }

    bool isAbsent() const;

    /// The value when it is exactly a `T`: bool, int, std::int64_t, float, double or std::string.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&value_);
    }

    /// The value when it is a number of any type.
    std::optional<double> number() const;

    AnyObject* object() const;

    template <class T>
    T* objectAs() const {
        return dynamic_cast<T*>(object());
    }

    template <class T>
    const T* unboxed() const {
        const auto* box = objectAs<Boxed<T>>();
        return box ? &box->value : nullptr;
    }

    /// Objects are equal by identity, everything else by type and value.
    bool operator==(const Any& other) const;

    /// The value as a log line shows it; "" when it is absent.
    std::string text() const;

private:
    using Strong = std::shared_ptr<AnyObject>;
    using Weak = Handle<AnyObject>;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Strong, Weak> value_;
};

/// As the last parameter of a bound function: all the remaining arguments.
struct VariableArguments : std::vector<Any> {
    using vector::vector;
};

}  // namespace hollin
