/*
 * Finds, loads and frees the atlases of a package. Sprite lookups go from a name through
 * sprite2Atlas to the atlases in memory, and fall back on loadPage(), which reads a stored page
 * into its atlas and lists that through keep(). Tags hold atlases, and gcAtlas() frees those left
 * without one for long enough. atlasList is keyed by the full path from the page headers, while
 * callers may give just its last part, so several methods translate between the two.
 */
#include "base/files.h"
#include "base/paths.h"
#include "engine/host/clock.h"
#include "engine/render/sprite.h"
#include "patches/atlas_page.h"
#include "patches/my_atlas.h"
#include "patches/my_patch.h"
#include "patches/my_patch_manager.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr int largestPageCount = 100;

std::string bareNameOf(std::string_view path) {
    return withoutExtension(fileNameOf(path));
}

/// "ui/shop" for "ui/shop-2".
std::string atlasPathOf(const std::string& pageKey) {
    // Only the last dash counts, so "ui/my-shop-2" gives "ui/my-shop". Without a dash, substr()
    // gets npos as its length and returns the whole key.
    const std::size_t dash = pageKey.rfind('-');
    return dash == 0 ? pageKey : pageKey.substr(0, dash);
}

void addPage(MyAtlas& atlas, const AtlasPage& page, const std::string& patchName) {
    // This comes first because it can throw, and the atlas's own fields are then still untouched.
    const std::shared_ptr<MyTexture> texture =
        MyAtlas::CreateAtlas(page.atlasPath, page.textureData, page.lines, page.headSize, page.width, page.height,
                             textureFormatOf(page.format), page.spriteScale, atlas.spriteDic, atlas.spriteList);
    texture->fname = page.key();
    texture->canRelease = page.canRelease;
    texture->texture2d->setName(concat(patchName, "/", page.key()));
    atlas.textureList.add(texture);
    // These settings belong to the whole atlas, so the page added last decides them.
    atlas.offsetX = page.offset.x;
    atlas.offsetY = page.offset.y;
    atlas.scale = page.atlasScale;
    atlas.frameSpeed = page.frameSpeed;
}

}  // namespace

std::shared_ptr<Sprite> MyPatch::GetSprite(const std::string& imgPath) {
    const std::size_t slash = imgPath.rfind('/');
    // "ui/shop/coin.png" asks the atlas "ui/shop" for "coin". Without a slash, or with only a
    // leading one, no atlas path is left.
    if (slash == 0 || slash == std::string::npos) {
        return nullptr;
    }
    return GetSprite(imgPath.substr(0, slash), bareNameOf(imgPath));
}

std::shared_ptr<Sprite> MyPatch::GetSprite(const std::string& atlasPath, const std::string& spriteName) {
    for (const std::string& page : pagesOf(spriteName)) {
        // An entry may be an atlas path or a page key. The path is tried as it stands first,
        // because cutting "ui/my-shop" at its dash would give "ui/my".
        const std::shared_ptr<MyAtlas> atlas = atlasAt(atlasList.contains(page) ? page : atlasPathOf(page));
        if (const std::shared_ptr<Sprite> sprite = atlas ? atlas->spriteNamed(spriteName) : nullptr) {
            if (MyPatchManager::hasTag()) {
                addRef(atlas);
            }
            return sprite;
        }
    }
    return LoadSpriteFromFile(atlasPath, spriteName);
}

std::shared_ptr<Sprite> MyPatch::GetSpriteByName(const std::string& spriteName) {
    for (const std::string& page : pagesOf(spriteName)) {
        // The atlas path matters only for the fallback to the files, since GetSprite() searches
        // the loaded atlases by the sprite's name.
        if (const std::shared_ptr<Sprite> sprite = GetSprite(atlasPathOf(page), spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

std::shared_ptr<Sprite> MyPatch::LoadSpriteFromFile(const std::string& atlasPath, const std::string& spriteName) {
    for (const std::string& page : pagesOf(spriteName)) {
        // Only the last parts are compared, because the caller may have given no more than that.
        // "old/shop-2" therefore passes for "ui/shop", and loadPage() turns it down if the path in
        // its header differs.
        if (fileNameOf(atlasPathOf(page)) != fileNameOf(atlasPath)) {
            continue;
        }
        const std::shared_ptr<MyAtlas> atlas = loadPage(bareNameOf(page), atlasPath);
        if (const std::shared_ptr<Sprite> sprite = atlas ? atlas->spriteNamed(spriteName) : nullptr) {
            return sprite;
        }
    }
    return nullptr;
}

std::shared_ptr<MyAtlas> MyPatch::LoadAtlas(const std::string& atlasPath) {
    std::shared_ptr<MyAtlas> atlas;
    for (int number = 0; number < largestPageCount; ++number) {
        const std::string fileName = concat(bareNameOf(atlasPath), "-", number);
        // Pages are numbered from 0 without gaps, so the first missing file ends the atlas.
        if (!fileExists(pathOf(fileName))) {
            break;
        }
        atlas = loadPage(fileName, atlasPath);
    }
    return atlas;
}

std::shared_ptr<MyAtlas> MyPatch::GetMyAtlas(const std::string& atlasName) {
    const std::optional<std::string> path = pathOfLoaded(atlasName);
    // "shop" finds a loaded "ui/shop"; the files are read only when no loaded path ends in that
    // name.
    const std::shared_ptr<MyAtlas> atlas = path ? atlasAt(*path) : LoadAtlas(atlasName);
    addRef(atlas);
    return atlas;
}

std::shared_ptr<MyAtlas> MyPatch::GetMyAtlas(const Sprite& sprite) {
    const std::shared_ptr<MyAtlas> atlas = atlasOf(sprite);
    addRef(atlas);
    return atlas;
}

bool MyPatch::ReleaseSprite(const std::shared_ptr<Sprite>& sprite) {
    const bool isListed = isPresent(sprite) && sprite2Atlas.contains(sprite->name());
    // Being listed under its name is not enough: atlasOf() also requires that the atlas made this
    // very sprite.
    const std::shared_ptr<MyAtlas> atlas = isListed ? atlasOf(*sprite) : nullptr;
    if (atlas) {
        atlas->ReleaseSprite(*sprite);
    }
    return atlas != nullptr;
}

void MyPatch::Release(const std::string& key) {
    // An exact path wins over a match by the last part. If neither fits, the key stays as it is
    // and nothing is released.
    const std::string path = atlasList.contains(key) ? key : pathOfLoaded(key).value_or(key);
    if (const std::shared_ptr<MyAtlas> atlas = atlasAt(path)) {
        // The atlas leaves the list before it is destroyed, so no lookup can find it emptied. The
        // local pointer keeps it alive until then.
        atlasList.remove(path);
        atlas->Destroy();
    }
}

void MyPatch::ReleaseAtlas() {
    // Release() removes entries from atlasList, so the loop goes over the keys and not over the
    // map itself.
    for (const std::string& path : atlasList.keys()) {
        Release(path);
    }
}

void MyPatch::addRef(const std::shared_ptr<MyAtlas>& atlas) const {
    if (atlas && MyPatchManager::gcTag) {
        if (!atlas->refTagSet.contains(*MyPatchManager::gcTag)) {
            atlas->refTagSet.add(*MyPatchManager::gcTag);
        }
        // A new hold cancels a countdown that began when the last tag went.
        atlas->gcTime = MyAtlas::never;
    }
}

void MyPatch::gcAtlas(const std::string& tag) {
    // The loop runs over a copy, because it erases from the list.
    for (const std::string& path : std::vector(gcAtlasList)) {
        const std::shared_ptr<MyAtlas> atlas = atlasAt(path);
        if (!atlas) {
            // The path of an atlas released elsewhere stays listed, and serves again if the atlas
            // is reloaded; keep() does not add it twice.
            continue;
        }
        if (atlas->refTagSet.remove(tag)) {
            // Only the loss of the last tag starts the countdown. While other tags remain, gcTime
            // is the largest float, so the difference below stays far under the delay.
            atlas->gcTime = atlas->refTagSet.empty() ? Time::time() : atlas->gcTime;
        } else if (Time::time() - atlas->gcTime > MyPatchManager::cullDelay) {
            std::erase(gcAtlasList, path);
            Release(path);
        }
    }
}

std::shared_ptr<MyAtlas> MyPatch::loadPage(const std::string& fileName, const std::optional<std::string>& wanted) {
    if (!fileExists(pathOf(fileName))) {
        return nullptr;
    }
    const Bytes file = unwrapped(readFile(pathOf(fileName)), pathOf(fileName));
    // The mask comes off in place, after unwrapping and before the header is read.
    if (version > 0) {
        AtlasPage::toggleMask(file);
    }
    const AtlasPage page = AtlasPage::read(file);
    // The header decides which atlas a page belongs to, whatever its file is called. The page
    // "ui/shop" answers to "ui/shop" and to "shop".
    if (wanted && page.atlasPath != *wanted && bareNameOf(page.atlasPath) != *wanted) {
        return nullptr;
    }
    std::shared_ptr<MyAtlas> atlas = atlasAt(page.atlasPath);
    if (!atlas) {
        atlas = std::make_shared<MyAtlas>();
        atlas->atlasPath = page.atlasPath;
        // The map has to exist before a page is added, because CreateAtlas() dereferences it.
        atlas->spriteDic = MyAtlas::SpriteMap();
    }
    // Adding a live page again would throw, as its sprites' names are already taken.
    if (!atlas->hasPage(page.key())) {
        addPage(*atlas, page, patchName);
    }
    // Listing comes last, so a new atlas whose first page fails is never registered.
    keep(page.atlasPath, atlas);
    return atlas;
}

void MyPatch::keep(const std::string& path, const std::shared_ptr<MyAtlas>& atlas) {
    // Only an atlas that is newly listed while a tag is set joins gcAtlasList. One loaded without
    // a tag is not added when a tag comes to hold it later.
    if (atlasList.tryAdd(path, atlas) && MyPatchManager::hasTag() && std::ranges::count(gcAtlasList, path) == 0) {
        gcAtlasList.push_back(path);
    }
    addRef(atlas);
}

std::vector<std::string> MyPatch::pagesOf(const std::string& spriteName) const {
    const std::vector<std::string>* pages = sprite2Atlas.find(spriteName);
    return pages ? *pages : std::vector<std::string>();
}

std::shared_ptr<MyAtlas> MyPatch::atlasAt(const std::string& path) const {
    const std::shared_ptr<MyAtlas>* atlas = atlasList.find(path);
    return atlas ? *atlas : nullptr;
}

std::shared_ptr<MyAtlas> MyPatch::atlasOf(const Sprite& sprite) const {
    for (const auto& [path, atlas] : atlasList) {
        if (atlas->HasSprite(sprite)) {
            return atlas;
        }
    }
    return nullptr;
}

std::optional<std::string> MyPatch::pathOfLoaded(const std::string& atlasName) const {
    // If two loaded paths end alike, such as "ui/shop" and "old/shop", the first in the list's
    // order answers.
    for (const auto& [path, atlas] : atlasList) {
        if (bareNameOf(path) == atlasName) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace hollin
