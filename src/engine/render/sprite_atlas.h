#pragma once

#include "base/ordered_map.h"
#include "engine/render/sprite.h"

namespace hollin {

/// Sprites by name. It hands out copies, each named "<name>(Clone)".
class SpriteAtlas final : public Asset {
public:
    /// Under the sprite's name. Throws an ArgumentError when that is taken.
    void add(std::shared_ptr<Sprite> sprite);

    int spriteCount() const { return sprites_.size(); }

    /// Absent for an unknown name.
    std::shared_ptr<Sprite> getSprite(const std::string& name) const;
    std::vector<std::shared_ptr<Sprite>> getSprites() const;

    /// The atlas's own sprite, under its plain name, as templates refer to it.
    std::shared_ptr<Sprite> original(const std::string& name) const;

private:
    void releasePayload() override { sprites_.clear(); }

    OrderedMap<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace hollin
