#include "patches/patch_atlas.h"

#include "engine/assets/bundle.h"
#include "engine/render/sprite_atlas.h"
#include "resources/asset_file_manager.h"

namespace hollin {

Routine PatchAtlas::loadAtlas(std::vector<std::string> list, Callback<void(std::optional<std::string>)> callback) {
    Clear();
    std::optional<std::string> lastError;
    for (const std::string& name : list) {
        patches.insert(name);
        try {
            loadBundle(name);
        } catch (const std::exception& error) {
            lastError = error.what();
        }
        co_await nextFrame();
    }
    callback(lastError);
}

std::shared_ptr<Sprite> PatchAtlas::GetSprite(const std::string& name) {
    for (const std::shared_ptr<SpriteAtlas>& atlas : atlasList) {
        if (std::shared_ptr<Sprite> sprite = atlas->getSprite(name)) {
            return sprite;
        }
    }
    return nullptr;
}

Array<std::shared_ptr<Sprite>> PatchAtlas::GetSprites(const std::string&) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::shared_ptr<SpriteAtlas>& atlas : atlasList) {
        std::ranges::move(atlas->getSprites(), std::back_inserter(sprites));
    }
    return sprites;
}

void PatchAtlas::AddAtlas(SpriteAtlas& atlas) {
    atlasList.push_back(sharedOf(atlas));
}

void PatchAtlas::Clear() {
    atlasList.clear();
    for (const std::shared_ptr<Bundle>& bundle : std::exchange(abList, {})) {
        if (isPresent(bundle)) {
            bundle->unload(true);
        }
    }
}

void PatchAtlas::loadBundle(const std::string& name) {
    if (const std::shared_ptr<Bundle> bundle = AssetFileManager::LoadSingleAssetBundleSync("patches/res/" + name)) {
        abList.push_back(bundle);
        std::ranges::move(bundle->loadAll<SpriteAtlas>(), std::back_inserter(atlasList));
    }
}

}  // namespace hollin
