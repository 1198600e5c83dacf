#pragma once

#include "base/vectors.h"
#include "core/singleton.h"

namespace hollin {

class MapUtil : public Singleton<MapUtil> {
public:
    /// The main role's place on the ground, held within the bounds; the origin when there is no role.
    Vector3 CameraPosLimit(float minX, float maxX, float minZ, float maxZ) const;
};

}  // namespace hollin
