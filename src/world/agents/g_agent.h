#pragma once

#include "base/handle.h"
#include "base/ordered_map.h"
#include "base/vectors.h"

namespace hollin {

class Component;

/// An entity that movers avoid, stay near or are drawn to. What `radius` means depends on the type's rule.
struct GAgent {
    /// The types with rules of their own. Agents of any other type block the way.
    enum Type { Ring = 15, Square = 18, Oval = 19, Pull = 25 };

    /// An agent whose component is destroyed stays registered, and is skipped.
    bool isAlive() const { return static_cast<bool>(mono); }
    Vector2 position() const;

    Handle<Component> mono;
    int instId = 0;
    float radius = 0;
    int agentType = 0;
    float factor = 0;  ///< The speed of a pull, in units per second.
};

/// The agents of one type, by `instId`.
using GAgents = OrderedMap<int, GAgent>;

}  // namespace hollin
