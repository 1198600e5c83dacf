#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

// Each is defined in the *_bindings.cpp of its family.
void describeHelperCallbacks(ClassBuilder<LuaHelper> type);
void describeHelperObjects(ClassBuilder<LuaHelper> type);
void describeHelperHttp(ClassBuilder<LuaHelper> type);
void describeHelperDevice(ClassBuilder<LuaHelper> type);
void describeHelperSprites(ClassBuilder<LuaHelper> type);

void describeScriptApi(Registry& registry) {
    const ClassBuilder<LuaHelper> type = registry.object<LuaHelper>("LuaHelper").constructor<>();
    describeHelperCallbacks(type);
    describeHelperObjects(type);
    describeHelperHttp(type);
    describeHelperDevice(type);
    describeHelperSprites(type);
}

}  // namespace hollin
