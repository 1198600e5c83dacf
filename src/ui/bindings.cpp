#include "binding/registry.h"

namespace hollin {

// Each is defined in a *_bindings.cpp of this folder.
void describeGuiButton(Registry& registry);
void describeTweeners(Registry& registry);
void describeGuiControls(Registry& registry);
void describeGuiLists(Registry& registry);
void describeGuiHelpers(Registry& registry);

void describeWidgets(Registry& registry) {
    describeGuiButton(registry);
    describeTweeners(registry);
    describeGuiControls(registry);
    describeGuiLists(registry);
    describeGuiHelpers(registry);
}

}  // namespace hollin
