/*
 * Chooses whether a value shares ownership of an object or only watches it, and reads values back
 * by type. Absence and text go through `object()`, so a destroyed object reads as empty.
 */
#include "base/any.h"

#include "base/format.h"

namespace hollin {

Any::Any(AnyObject* object) {
    if (object && object->isHeldWeakly()) {
        value_ = Weak(object);
    } else if (object) {
        value_ = object->shared_from_this();
    }
}

bool Any::isAbsent() const {
    const bool isReference = getIf<Strong>() || getIf<Weak>();
    return isReference ? !object() : getIf<std::monostate>() != nullptr;
}

std::optional<double> Any::number() const {
    return std::visit(
        []<class T>(const T& value) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<double>(value);
            } else {
                return std::nullopt;
            }
        },
        value_);
}

AnyObject* Any::object() const {
    if (const Strong* strong = getIf<Strong>()) {
        const Lifetime lifetime = (*strong)->lifetime();
        // Holding the `shared_ptr` does not stop an object from being destroyed, so its flag
        // decides. An object without a flag counts as alive.
        return !lifetime || *lifetime ? strong->get() : nullptr;
    }
    const Weak* weak = getIf<Weak>();
    return weak ? weak->get() : nullptr;
}

bool Any::operator==(const Any& other) const {
    // A destroyed object and an empty value are different alternatives, so only the second test
    // makes them equal.
    return value_ == other.value_ || (isAbsent() && other.isAbsent());
}

std::string Any::text() const {
    return std::visit(
        [this]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return toText(value);
            } else {
                return object() ? object()->displayText() : std::string();
            }
        },
        value_);
}

}  // namespace hollin
