#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "patches/dynamic_atlas.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperSprites(ClassBuilder<LuaHelper> type) {
    type.staticProperty<&LuaHelper::dynamicAtlas>("dynamicAtlas")
        .function<&LuaHelper::getSprite>("getSprite")
        .function<&LuaHelper::GetSpriteByLocalFile>("GetSpriteByLocalFile")
        .function<&LuaHelper::SetSprite>("SetSprite");
}

}  // namespace hollin
