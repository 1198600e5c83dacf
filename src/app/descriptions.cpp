#include "app/descriptions.h"

#include "binding/engine/engine_bindings.h"
#include "binding/registry.h"

namespace hollin {

// Each is defined in the bindings.cpp of its folder.
void describeWidgets(Registry& registry);
void describeScriptApi(Registry& registry);
void describeCore(Registry& registry);
void describeCharacters(Registry& registry);
void describeData(Registry& registry);
void describeDiagnostics(Registry& registry);
void describeMapView(Registry& registry);
void describePatches(Registry& registry);
void describePlatform(Registry& registry);
void describeResources(Registry& registry);
void describeUtilityLibrary(Registry& registry);
void describeAgents(Registry& registry);
void describeMovementControls(Registry& registry);
void describeSeekPath(Registry& registry);

void describeEverything() {
    Registry registry;
    describeEngine(registry);
    describeWidgets(registry);
    describeScriptApi(registry);
    describeCore(registry);
    describeCharacters(registry);
    describeData(registry);
    describeDiagnostics(registry);
    describeMapView(registry);
    describePatches(registry);
    describePlatform(registry);
    describeResources(registry);
    describeUtilityLibrary(registry);
    describeAgents(registry);
    describeMovementControls(registry);
    describeSeekPath(registry);
}

}  // namespace hollin
