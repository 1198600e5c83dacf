#include "binding/registry.h"
#include "core/cs_lua_component.h"
#include "core/destory_after.h"
#include "core/lua_cs.h"
#include "diagnostics/lua_profiler.h"

namespace hollin {

// Each is defined in a *_bindings.cpp of this folder.
void describeGameConfig(Registry& registry);
void describeGameMain(Registry& registry);
void describeStartViews(Registry& registry);
void describeEventTriggerListener(Registry& registry);
void describeTweenExt(Registry& registry);
void describeUtil(Registry& registry);
void describeUtilTime(Registry& registry);

namespace {

void describeScriptComponents(Registry& registry) {
    registry.object<LuaObjArgs>("LuaObjArgs")
        .constructor<>()
        .field<&LuaObjArgs::name>("name")
        .field<&LuaObjArgs::object, &LuaObjArgs::setObject>("value");
    registry.component<CSLuaComponent>("CSLuaComponent")
        .staticProperty<&CSLuaComponent::PreLuaScript>("PreLuaScript")
        .staticProperty<&CSLuaComponent::callArgs>("callArgs")
        .staticProperty<&CSLuaComponent::dragArgs>("dragArgs")
        .field<&CSLuaComponent::luaScript>("luaScript")
        .field<&CSLuaComponent::luaTag>("luaTag")
        .field<&CSLuaComponent::argObjs>("argObjs")
        .field<&CSLuaComponent::path>("path")
        .property<&CSLuaComponent::dic>("dic")
        .property<&CSLuaComponent::luaScriptName>("luaScriptName")
        .property<&CSLuaComponent::luaComponentObject>("luaComponentObject")
        .property<&CSLuaComponent::luaFullTypeName>("luaFullTypeName")
        .property<&CSLuaComponent::awakeDone>("awakeDone")
        .property<[](CSLuaComponent& script) { return script.isDestroyed; }>("isDestroyed")
        .property<[](CSLuaComponent& script) { return script.luaArgs; }>("luaArgs")
        .function<&CSLuaComponent::bind>("Awake")
        .function<&CSLuaComponent::callLuaFunction>("callLuaFunction", "funtionName, args")
        .function<&CSLuaComponent::DragReveive>("DragReveive", "item");
    registry.component<CSUIBase, CSLuaComponent>("CSUIBase");
}

}  // namespace

void describeCore(Registry& registry) {
    describeGameConfig(registry);
    describeGameMain(registry);
    describeStartViews(registry);
    describeEventTriggerListener(registry);
    describeTweenExt(registry);
    describeUtil(registry);
    describeUtilTime(registry);
    describeScriptComponents(registry);
    registry.component<DestoryAfter>("DestoryAfter");
    registry.object<LuaCS>("LuaCS")
        .constructor<>()
        .function<&LuaCS::cmd>("cmd", "command")
        .function<&LuaCS::deviceInfo>("deviceInfo", "parts");
    registry.statics<LuaProfiler>("LuaProfiler")
        .staticProperty<&LuaProfiler::totals>("totals")
        .function<&LuaProfiler::BeginSample>("BeginSample", "name")
        .function<&LuaProfiler::EndSample>("EndSample")
        .function<&LuaProfiler::Clear>("Clear");
}

}  // namespace hollin
