#include "binding/registry.h"
#include "patches/atlas_name.h"

namespace hollin {

void describePatches(Registry& registry) {
    registry.component<AtlasName>("AtlasName").field<&AtlasName::atlasName>("atlasName");
}

}  // namespace hollin
