/*
 * Turns a page's pixels and header lines into a texture and named sprites, and frees them again.
 * CreateAtlas gathers the parsed sprites in a map of its own, and merges them into the caller's
 * map and sorted list once they have passed the checks. Engine sprites are made on demand from the
 * page that their MySprite objects share. The map and the list hold the same objects, so they have
 * to change together.
 */
#include "patches/my_atlas.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/render/sprite.h"
#include "patches/my_patch_manager.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

using NewSprites = OrderedMap<std::string, std::shared_ptr<MySprite>>;

std::shared_ptr<Texture2D> makeTexture(ByteView data, int headSize, int width, int height, TextureFormat format) {
    // A negative head size counts as no header. The range check comes before the view is cut, so
    // that the offset lies within the data.
    const int skipped = std::max(headSize, 0);
    checkRange(0, skipped, data.size());
    const auto texture = std::make_shared<Texture2D>(width, height, format);
    texture->loadRawData(data.subspan(skipped));
    texture->setWrapMode(TextureWrapMode::Clamp);
    texture->apply(Readable::Drop);
    return texture;
}

std::shared_ptr<MySprite> parseSprite(const std::string& line) {
    // The fields are name, left, bottom, width, height and border. The name is stored in lower
    // case, and find() looks names up just as they are given.
    const Array<std::string> fields = split(line, MyPatchManager::splitChar);
    const auto sprite = std::make_shared<MySprite>(toLower(fields[0]), parseInt(fields[1]), parseInt(fields[2]),
                                                   parseInt(fields[3]), parseInt(fields[4]));
    if (!trim(fields[5]).empty()) {
        const Array<std::string> sides = split(fields[5], MyPatchManager::splitChar2);
        sprite->border = {parseFloat(sides[0]), parseFloat(sides[1]), parseFloat(sides[2]), parseFloat(sides[3])};
    }
    return sprite;
}

NewSprites parseSprites(const Array<std::string>& lines, int pageWidth, int pageHeight) {
    NewSprites sprites;
    for (int index = 1; index < lines.size(); ++index) {
        if (!lines[index].empty()) {
            const auto sprite = parseSprite(lines[index]);
            // On a page 256 wide, a sprite at x 200 with a width of 64 would end at 264, which is
            // outside.
            PixelRect{sprite->x, sprite->y, sprite->width, sprite->height}.checkWithin(pageWidth, pageHeight);
            sprites.add(sprite->name, sprite);
        }
    }
    return sprites;
}

void addSprites(const NewSprites& added, NewSprites& byName, std::vector<std::shared_ptr<MySprite>>& sorted) {
    // This pass only looks, so that a clash throws before either collection has changed. An old
    // entry without a live texture is no clash, and is replaced below.
    for (const auto& [name, sprite] : added) {
        const auto* old = byName.find(name);
        if (old && *old && (*old)->hasTexture()) {
            throw ArgumentError("the atlas already has the sprite " + quotedExcerptOf(name));
        }
    }
    // The replaced sprites have to leave the list, or it would hold both the old and the new one.
    // Null entries go too, because the sort dereferences each element.
    std::erase_if(sorted, [&](const auto& sprite) { return !sprite || added.contains(sprite->name); });
    for (const auto& [name, sprite] : added) {
        byName.set(name, sprite);
        sorted.push_back(sprite);
    }
    // The whole list is sorted again, since pages can interleave: "a" and "c" from one page and
    // "b" from the next give a, b, c.
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

}  // namespace

void MyTexture::Destroy() {
    destroyNow(texture2d.get());
}

MySprite::MySprite(std::string spriteName, int left, int bottom, int pixelWidth, int pixelHeight)
    : name(std::move(spriteName)), x(left), y(bottom), width(pixelWidth), height(pixelHeight) {}

std::shared_ptr<Sprite> MySprite::sprite() {
    // A sprite made earlier is returned without another look at its page.
    if (isPresent(_sprite)) {
        return _sprite;
    }
    if (!hasTexture()) {
        return nullptr;
    }
    const Rect rect = PixelRect{x, y, width, height}.toRect();
    // Fewer pixels to a unit make a larger sprite: a scale of 2 halves the usual number, and so
    // doubles the size.
    _sprite = Sprite::create(texture->texture2d, rect, {0, 0}, Sprite::usualPixelsPerUnit / scale, border);
    _sprite->setName(name);
    return _sprite;
}

bool MySprite::hasTexture() const {
    return texture && isPresent(texture->texture2d);
}

// Names compare character by character, so "run10" comes before "run2". Frame numbers need leading
// zeros to play in numeric order.
int MySprite::CompareTo(const MySprite& other) const {
    return clamp(name.compare(other.name), -1, 1);
}

std::shared_ptr<MyTexture> MyAtlas::CreateAtlas(const std::string& atlasPath, const Bytes& textureData,
                                                const Array<std::string>& lines, int headSize, int width, int height,
                                                TextureFormat format, float spriteScale, const SpriteMap& sprites,
                                                const SpriteList& sorted) {
    // Put as a negation so that NaN fails too, as it is not greater than 0. The scale is a divisor
    // later, in MySprite::sprite().
    if (!(spriteScale > 0 && std::isfinite(spriteScale))) {
        throw FormatError(concat("the sprites of ", atlasPath, " cannot have the scale ", spriteScale));
    }
    const Bytes pixels = unwrapped(textureData, atlasPath);
    const auto page = std::make_shared<MyTexture>(makeTexture(pixels, headSize, width, height, format));
    const NewSprites added = parseSprites(lines, width, height);
    // Each sprite gets its page before the merge, so none is visible in the caller's collections
    // without one.
    for (const auto& [name, sprite] : added) {
        sprite->texture = page;
        sprite->scale = spriteScale;
    }
    addSprites(added, *sprites, sorted.items());
    return page;
}

void MyAtlas::Destroy() {
    // Each page is destroyed outright, since dropping the pointer would not be enough: a MySprite
    // held elsewhere still shares its page.
    for (const std::shared_ptr<MyTexture>& page : textureList) {
        if (page) {
            page->Destroy();
        }
    }
    textureList.clear();
    if (spriteDic) {
        spriteDic->clear();
        spriteList.clear();
    }
}

void MyAtlas::ReleaseSprite(const Sprite& sprite) {
    ReleaseSprite({}, sprite.name());
}

void MyAtlas::ReleaseSprite(const std::string&, const std::string& spriteName) {
    const std::shared_ptr<MySprite> sprite = find(spriteName);
    if (!sprite) {
        return;
    }
    // The removal is tested last, so a page that may not be released stays listed. It fails for a
    // page that has already gone, so releasing a second sprite of that page does not destroy it
    // twice.
    if (sprite->texture && sprite->texture->canRelease && textureList.remove(sprite->texture)) {
        sprite->texture->Destroy();
    }
    spriteDic->remove(spriteName);
    spriteList.remove(sprite);
}

bool MyAtlas::HasSprite(const Sprite& sprite) const {
    // The name finds the candidate and the address decides, so a sprite of the same name from
    // another atlas does not count.
    const std::shared_ptr<MySprite> own = find(sprite.name());
    return own && own->made(sprite);
}

std::shared_ptr<Sprite> MyAtlas::spriteNamed(const std::string& spriteName) const {
    const std::shared_ptr<MySprite> own = find(spriteName);
    return own ? own->sprite() : nullptr;
}

// A page whose texture is gone does not count, which lets it be loaded again.
bool MyAtlas::hasPage(const std::string& key) const {
    return std::ranges::any_of(textureList, [&](const std::shared_ptr<MyTexture>& page) {
        return page && page->fname == key && isPresent(page->texture2d);
    });
}

std::shared_ptr<MySprite> MyAtlas::find(const std::string& spriteName) const {
    const std::shared_ptr<MySprite>* found = spriteDic ? spriteDic->find(spriteName) : nullptr;
    return found ? *found : nullptr;
}

}  // namespace hollin
