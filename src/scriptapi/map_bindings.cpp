/*
 * Registers LuaHelper's functions for bullets and blocked lines under their script names, each
 * with a string that names its parameters.
 */
#include "binding/registry.h"
#include "scriptapi/lua_helper.h"
#include "world/agents/map_nav_agent.h"

namespace hollin {

void describeHelperMap(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::CheckForBullet>("CheckForBullet", "start, target")
        .function<&LuaHelper::GetBlockedLine2DPoint>("GetBlockedLine2DPoint", "start, target")
        .function<&LuaHelper::SetNewPosForBullet>("SetNewPosForBullet", "agent, chaseDistance");
}

}  // namespace hollin
