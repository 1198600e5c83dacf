#include "binding/registry.h"
#include "engine/text/font.h"
#include "patches/atlas_name.h"
#include "patches/font_list.h"

namespace hollin {

void describePatches(Registry& registry) {
    registry.component<AtlasName>("AtlasName").field<&AtlasName::atlasName>("atlasName");
    registry.component<FontList>("FontList").field<&FontList::fonts>("fonts");
}

}  // namespace hollin
