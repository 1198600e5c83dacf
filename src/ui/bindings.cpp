#include "binding/registry.h"

namespace hollin {

// Each is defined in a *_bindings.cpp of this folder.
void describeGuiButton(Registry& registry);
void describeTweeners(Registry& registry);

void describeWidgets(Registry& registry) {
    describeGuiButton(registry);
    describeTweeners(registry);
}

}  // namespace hollin
