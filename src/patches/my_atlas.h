#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "base/vectors.h"

namespace hollin {

class Sprite;
class Texture2D;
enum class TextureFormat;

/// One page of an atlas. It owns its texture.
class MyTexture final : public AnyObject {
public:
    explicit MyTexture(std::shared_ptr<Texture2D> texture) : texture2d(std::move(texture)) {}

    void Destroy();

    std::shared_ptr<Texture2D> texture2d;
    std::string fname;        ///< "<atlas path>-<page number>".
    bool canRelease = false;  ///< Releasing one of its sprites destroys the whole page.
};

/// A rectangle of a page, from its lower left corner, which becomes an engine sprite when it is first asked for.
class MySprite final : public AnyObject {
public:
    MySprite(std::string name, int x, int y, int width, int height);

    /// Null when it is yet to be made and its page is destroyed.
    std::shared_ptr<Sprite> sprite();

    bool made(const Sprite& candidate) const { return _sprite.get() == &candidate; }
    bool hasTexture() const;
    int CompareTo(const MySprite& other) const;

    std::string name;
    std::shared_ptr<MyTexture> texture;
    int x;
    int y;
    int width;
    int height;
    float scale = 1;
    Vector4 border;  ///< Left, bottom, right and top.

private:
    std::shared_ptr<Sprite> _sprite;
};

/// Sprites on one or more pages, and how `MyAnimator` plays them.
class MyAtlas final : public AnyObject {
public:
    using SpriteMap = Map<std::string, std::shared_ptr<MySprite>>;
    using SpriteList = List<std::shared_ptr<MySprite>>;

    static constexpr float never = std::numeric_limits<float>::max();

    /// Makes a page, and adds a sprite for each header line after the first; one whose page was destroyed is replaced.
    /// After an error, `sprites` and `sorted` are as they were.
    static std::shared_ptr<MyTexture> CreateAtlas(const std::string& atlasPath, const Bytes& textureData,
                                                  const Array<std::string>& lines, int headSize, int width, int height,
                                                  TextureFormat format, float spriteScale, const SpriteMap& sprites,
                                                  const SpriteList& sorted);

    void Destroy();

    /// Forgets the sprite. A releasable page goes with it, which leaves its other sprites blank.
    void ReleaseSprite(const Sprite& sprite);
    void ReleaseSprite(const std::string& unusedAtlasPath, const std::string& spriteName);

    bool HasSprite(const std::string& spriteName) const { return find(spriteName) != nullptr; }
    bool HasSprite(const Sprite& sprite) const;

    /// Null for an unknown name.
    std::shared_ptr<Sprite> spriteNamed(const std::string& spriteName) const;

    bool hasPage(const std::string& key) const;

    List<std::shared_ptr<MyTexture>> textureList;
    SpriteMap spriteDic = nullptr;
    SpriteList spriteList;  ///< Sorted by name, which is the order of the frames.

    List<std::string> refTagSet;  ///< The release tags that hold it, each once.
    float gcTime = never;         ///< The game time at which its last tag was removed.

    std::optional<std::string> atlasPath;
    float offsetX = 0;
    float offsetY = 0;
    int frameSpeed = 10;
    float scale = 1;

private:
    std::shared_ptr<MySprite> find(const std::string& spriteName) const;
};

}  // namespace hollin
