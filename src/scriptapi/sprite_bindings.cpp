/*
 * Registers LuaHelper's functions for sprites and atlases, along with the dynamic atlas, which
 * scripts reach as a static property instead of through a call.
 */
#include "binding/registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "patches/dynamic_atlas.h"
#include "patches/my_atlas.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

// The one default belongs to getAtlas, whose `cachePrefab` is false when left out; an entry put
// between the two would take it over. S_GetSpriteAtlasToTexture2D is also called from C++, for the
// glyphs of floating numbers, so a change to it reaches further than scripts.
void describeHelperSprites(ClassBuilder<LuaHelper> type) {
    type.staticProperty<&LuaHelper::dynamicAtlas>("dynamicAtlas")
        .function<&LuaHelper::getSprite>("getSprite", "atlasName, spriteName")
        .function<&LuaHelper::GetSpriteByLocalFile>("GetSpriteByLocalFile", "fileName, width, height")
        .function<&LuaHelper::SetSprite>("SetSprite", "image, fileName, width, height, useOriSize")
        .function<&LuaHelper::GetSpriteFromBytes>("GetSpriteFromBytes", "bytes, width, height")
        .function<&LuaHelper::LoadSpriteFromFile>("LoadSpriteFromFile", "path")
        .function<&LuaHelper::SpriteClone>("SpriteClone", "sprite")
        .function<&LuaHelper::loadMyAtlasForAnimator>("loadMyAtlasForAnimator", "folder")
        .function<&LuaHelper::getAtlas>("getAtlas", "name, cachePrefab")
        .defaults(false)
        .function<&LuaHelper::S_init_spriteAtlas2Texture>("S_init_spriteAtlas2Texture", "atlasName")
        .function<&LuaHelper::S_GetSpriteAtlasToTexture2D>("S_GetSpriteAtlasToTexture2D", "atlasName, spriteName");
}

}  // namespace hollin
