/*
 * Clamps the role's x and z separately and drops its height; the origin returned without a role is
 * not clamped.
 */
#include "world/view/map_util.h"

#include "core/game_main.h"
#include "engine/scene/transform.h"

namespace hollin {

Vector3 MapUtil::CameraPosLimit(float minX, float maxX, float minZ, float maxZ) const {
    if (!GameMain::roleTrans) {
        return {};
    }
    const Vector3 role = GameMain::roleTrans->position();
    return {clamp(role.x, minX, maxX), 0, clamp(role.z, minZ, maxZ)};
}

}  // namespace hollin
