#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "patches/dynamic_atlas.h"
#include "patches/my_atlas.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperSprites(ClassBuilder<LuaHelper> type) {
    type.staticProperty<&LuaHelper::dynamicAtlas>("dynamicAtlas")
        .function<&LuaHelper::getSprite>("getSprite")
        .function<&LuaHelper::GetSpriteByLocalFile>("GetSpriteByLocalFile")
        .function<&LuaHelper::SetSprite>("SetSprite")
        .function<&LuaHelper::GetSpriteFromBytes>("GetSpriteFromBytes")
        .function<&LuaHelper::LoadSpriteFromFile>("LoadSpriteFromFile")
        .function<&LuaHelper::SpriteClone>("SpriteClone")
        .function<&LuaHelper::loadMyAtlasForAnimator>("loadMyAtlasForAnimator")
        .function<&LuaHelper::getAtlas>("getAtlas")
        .defaults(false)
        .function<&LuaHelper::S_init_spriteAtlas2Texture>("S_init_spriteAtlas2Texture")
        .function<&LuaHelper::S_GetSpriteAtlasToTexture2D>("S_GetSpriteAtlasToTexture2D");
}

}  // namespace hollin
