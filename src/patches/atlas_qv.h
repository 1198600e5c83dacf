#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace hollin {

class Sprite;
class SpriteAtlas;

/// Keeps the sprites of one atlas by name, since the atlas itself makes a new one for every request.
class AtlasQV {
public:
    explicit AtlasQV(std::shared_ptr<SpriteAtlas> atlas) : spriteAtlas(std::move(atlas)) {}

    /// False once the atlas is destroyed or dropped.
    bool hasAtlas() const;

    /// Null for an unknown name, and without an atlas.
    std::shared_ptr<Sprite> getSprite(const std::string& name);

    /// Destroys the sprites that it handed out, and drops the atlas.
    void destory();

private:
    std::shared_ptr<SpriteAtlas> spriteAtlas;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> spriteDic;
};

}  // namespace hollin
