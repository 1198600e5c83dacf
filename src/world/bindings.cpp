#include "binding/registry.h"

namespace hollin {

// Each is defined in a *_bindings.cpp of this folder.
void describeMapView(Registry& registry);
void describeAgents(Registry& registry);
void describeMovementControls(Registry& registry);
void describeSeekPath(Registry& registry);

void describeWorld(Registry& registry) {
    describeMapView(registry);
    describeAgents(registry);
    describeMovementControls(registry);
    describeSeekPath(registry);
}

}  // namespace hollin
