/*
 * Passes a single Registry through the describe function of the engine and then of each client
 * folder.
 */
#include "app/descriptions.h"

#include "binding/engine/engine_bindings.h"
#include "binding/registry.h"

namespace hollin {

// Each is defined in the bindings.cpp of its folder.
void describeWidgets(Registry& registry);
// Declared by hand here, so a definition whose name or parameters differ shows up when linking,
// not when compiling.
void describeScriptApi(Registry& registry);
void describeCore(Registry& registry);
void describeCharacters(Registry& registry);
void describeData(Registry& registry);
void describeDiagnostics(Registry& registry);
void describePatches(Registry& registry);
void describePlatform(Registry& registry);
void describeResources(Registry& registry);
void describeUtilityLibrary(Registry& registry);
void describeWorld(Registry& registry);

// A new folder needs both a declaration above and a call here; without the call its classes stay
// undescribed.
void describeEverything() {
    Registry registry;
    describeEngine(registry);
    describeWidgets(registry);
    describeScriptApi(registry);
    describeCore(registry);
    describeCharacters(registry);
    describeData(registry);
    describeDiagnostics(registry);
    describeWorld(registry);
    describePatches(registry);
    describePlatform(registry);
    describeResources(registry);
    describeUtilityLibrary(registry);
}

}  // namespace hollin
