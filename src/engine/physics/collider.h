#pragma once

#include <vector>

#include "engine/physics/sweep.h"
#include "engine/scene/component.h"

namespace hollin {

/// A shape that casts can hit.
class Collider : public Component {
public:
    /// The enabled colliders of active objects.
    static const std::vector<Collider*>& all();

    /// Both in the world.
    virtual std::optional<Contact> firstContact(const Sweep& sweep) const = 0;
    virtual Bounds bounds() const = 0;

private:
    void onEnable() final;
    void onDisable() final;
};

}  // namespace hollin
