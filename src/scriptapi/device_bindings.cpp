#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperDevice(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::getIpAddress>("getIpAddress");
}

}  // namespace hollin
