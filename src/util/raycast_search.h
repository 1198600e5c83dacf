#pragma once

#include <vector>

#include "engine/physics/physics.h"

namespace hollin {

/// Searches for colliders around a point. Hits come nearest first.
class C_Raycast {
public:
    /// Sweeps a sphere of radius `searchRange` that far along z.
    static std::vector<Raycast> S_SearchTarget(Vector3 corePoint, float searchRange);

    /// Casts lines in all directions, about `interval` degrees apart. An interval that is not positive is logged and
    /// finds nothing.
    static std::vector<Raycast> S_SearchSphere(Vector3 corePoint, float interval, float searchRange);
};

}  // namespace hollin
