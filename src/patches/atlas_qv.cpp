/*
 * Serves sprites by name from a map, asking the atlas only when the map has no live one, until the
 * cleanup destroys them all and drops the atlas.
 */
#include "patches/atlas_qv.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"

namespace hollin {

bool AtlasQV::hasAtlas() const {
    return isPresent(spriteAtlas);
}

std::shared_ptr<Sprite> AtlasQV::getSprite(const std::string& name) {
    if (!hasAtlas()) {
        return nullptr;
    }
    const auto cached = spriteDic.find(name);
    if (cached != spriteDic.end() && isPresent(cached->second)) {
        return cached->second;
    }
    std::shared_ptr<Sprite> sprite = spriteAtlas->getSprite(name);
    // An unknown name is not stored, so each later request asks the atlas again.
    if (sprite) {
        spriteDic[name] = sprite;
    }
    return sprite;
}

void AtlasQV::destory() {
    for (const auto& [name, sprite] : spriteDic) {
        destroyNow(sprite.get());
    }
    spriteDic.clear();
    spriteAtlas = nullptr;
}

}  // namespace hollin
