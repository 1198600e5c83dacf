#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace hollin {

/// A flag that turns false when its object is destroyed, and outlives it.
using Lifetime = std::shared_ptr<const bool>;

/// The root of every class that scripts see by reference or that an `Any` can hold. Instances always live in a
/// `shared_ptr`.
class AnyObject : public std::enable_shared_from_this<AnyObject> {
public:
    virtual ~AnyObject() = default;

    /// Empty for a plain object, which cannot be destroyed while anything holds it.
    virtual Lifetime lifetime() const { return nullptr; }

    /// True when one owner alone decides how long the object lives, so that others must hold it weakly.
    virtual bool isHeldWeakly() const { return false; }

    /// The text that logs and scripts show; empty to let the class's name stand for it.
    virtual std::string displayText() const { return {}; }

    /// About how many bytes of its own the object holds, such as a body or the elements of an array. The script
    /// collector sees only its own small handle, so it is told of these when the object reaches the scripts.
    virtual std::size_t payloadBytes() const { return 0; }
};

/// The `shared_ptr` that owns `object`.
template <class T>
std::shared_ptr<T> sharedOf(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

/// A value carried where an object is wanted.
template <class T>
struct Boxed final : AnyObject {
    explicit Boxed(T boxed) : value(std::move(boxed)) {}

    T value;
};

}  // namespace hollin
