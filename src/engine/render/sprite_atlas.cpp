/*
 * Keeps sprites by name and gives out clones, so that callers cannot change the atlas's own
 * sprites; original is the exception and returns the shared one.
 */
#include "engine/render/sprite_atlas.h"

namespace hollin {

void SpriteAtlas::add(std::shared_ptr<Sprite> sprite) {
    // The name is copied first, since the pointer is moved away in the next line.
    const std::string name = required(sprite, "the sprite").name();
    sprites_.add(name, std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(const std::string& name) const {
    const std::shared_ptr<Sprite> sprite = original(name);
    return sprite ? sprite->clone() : nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::getSprites() const {
    std::vector<std::shared_ptr<Sprite>> copies;
    for (const auto& [name, sprite] : sprites_) {
        // Destroyed sprites are skipped, so there may be fewer copies than spriteCount says.
        if (isPresent(sprite)) {
            copies.push_back(sprite->clone());
        }
    }
    return copies;
}

std::shared_ptr<Sprite> SpriteAtlas::original(const std::string& name) const {
    const std::shared_ptr<Sprite>* sprite = sprites_.find(name);
    return sprite && isPresent(*sprite) ? *sprite : nullptr;
}

}  // namespace hollin
