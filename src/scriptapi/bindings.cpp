#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

// Each is defined in the *_bindings.cpp of its family.
void describeHelperCallbacks(ClassBuilder<LuaHelper> type);
void describeHelperObjects(ClassBuilder<LuaHelper> type);
void describeHelperMap(ClassBuilder<LuaHelper> type);
void describeHelperEffects(ClassBuilder<LuaHelper> type);
void describeHelperHttp(ClassBuilder<LuaHelper> type);
void describeHelperDevice(Registry& registry, ClassBuilder<LuaHelper> type);
void describeHelperSprites(ClassBuilder<LuaHelper> type);
void describeHelperModels(ClassBuilder<LuaHelper> type);
void describeHelperUi(Registry& registry, ClassBuilder<LuaHelper> type);
void describeHelperText(Registry& registry, ClassBuilder<LuaHelper> type);
void describeHelperTweens(ClassBuilder<LuaHelper> type);
void describeHelperValues(ClassBuilder<LuaHelper> type);
void describeHelperSystem(ClassBuilder<LuaHelper> type);

void describeScriptApi(Registry& registry) {
    const ClassBuilder<LuaHelper> type = registry.object<LuaHelper>("LuaHelper").constructor<>();
    describeHelperCallbacks(type);
    describeHelperObjects(type);
    describeHelperMap(type);
    describeHelperEffects(type);
    describeHelperHttp(type);
    describeHelperDevice(registry, type);
    describeHelperSprites(type);
    describeHelperModels(type);
    describeHelperUi(registry, type);
    describeHelperText(registry, type);
    describeHelperTweens(type);
    describeHelperValues(type);
    describeHelperSystem(type);
}

}  // namespace hollin
