/*
 * Hands out assets by path, from `prefabCache` when they are there and otherwise through
 * `AssetBundleManager`. Most lookups lower-case the path first, so that one asset has one key.
 * `addToCache` also gives a sprite atlas a wrapper in `atlasDic` under the same key, and
 * `getSprite` looks there before it loads anything. Keys marked in `prefabCache2` can later be
 * dropped together with their bundles, while `ClearCache` empties the caches without unloading
 * bundles itself.
 */
#include "resources/resource_manager.h"

#include "base/text.h"
#include "engine/host/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/clone.h"
#include "patches/atlas_qv.h"
#include "patches/patch_atlas.h"
#include "resources/asset_bundle_manager.h"

namespace hollin {
namespace {

constexpr const char* commonAtlas = "gongyong";

// A wrapper without its atlas counts as missing, which lets `addToCache` put a new one in its
// place.
std::shared_ptr<AtlasQV> findWrapper(const std::string& key) {
    const std::shared_ptr<AtlasQV>* wrapper = ResourceManager::atlasDic.find(key);
    return wrapper && (*wrapper)->hasAtlas() ? *wrapper : nullptr;
}

void addToCache(const std::string& key, const std::shared_ptr<Object>& asset) {
    ResourceManager::prefabCache.set(key, asset);
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
    if (atlas && !findWrapper(key)) {
        ResourceManager::atlasDic.set(key, std::make_shared<AtlasQV>(atlas));
    }
}

Handle<SceneObject> copyOfPrefab(const std::string& path, Handle<Transform> parent) {
    // Loaded with caching on, so further copies of the same template come from the cache.
    const auto prefab = std::dynamic_pointer_cast<SceneObject>(ResourceManager::Load(path, true));
    return instantiate(required(prefab, "the template " + path), parent);
}

}  // namespace

std::shared_ptr<Object> ResourceManager::findCached(const std::string& key) {
    const std::shared_ptr<Object>* cached = prefabCache.find(key);
    return cached && isPresent(*cached) ? *cached : nullptr;
}

std::shared_ptr<Object> ResourceManager::Load(const std::string& path, bool cachePrefab) {
    const std::string key = toLower(path);
    if (auto cached = findCached(key)) {
        return cached;
    }
    std::shared_ptr<Object> asset = AssetBundleManager::LoadResourceSync(key);
    if (cachePrefab && asset) {
        addToCache(key, asset);
    }
    return asset;
}

Handle<SceneObject> ResourceManager::LoadGO(const std::string& path, bool, bool cachePrefab) {
    const std::string key = toLower(path);
    const std::shared_ptr<Object> cached = findCached(key);
    // Loaded without caching, because the kind is not known yet: an asset that is no template must
    // not enter the cache here. A fresh asset of another kind therefore ends in the log as not
    // found, while a cached one throws.
    const auto prefab = std::dynamic_pointer_cast<SceneObject>(cached ? cached : Load(key, false));
    if (cached && !prefab) {
        throw CastError(concat(quotedExcerptOf(key), " is not a template"));
    }
    if (!prefab) {
        Log::error("Not found prefab=" + excerptOf(key));
    } else if (cachePrefab) {
        addToCache(key, prefab);
    }
    return prefab.get();
}

void ResourceManager::LoadAsync(const std::string& path, LuaFunction callback, bool cachePrefab, bool willRemove) {
    const std::string key = toLower(path);
    if (const auto cached = findCached(key)) {
        callback(cached);
        return;
    }
    // The callback may run after this call has returned, so it captures copies of the key, the
    // flags and the script function.
    AssetBundleManager::DoLoadResourceAsync(key, [=](std::shared_ptr<Object> asset) {
        if (cachePrefab && asset) {
            addToCache(key, asset);
            // Counts only together with `cachePrefab`, since `RemovePrefabCache2` unloads a bundle
            // only for a key that it also finds in `prefabCache`.
            if (willRemove) {
                prefabCache2.insert(key);
            }
        }
        callback(asset);
    });
}

std::shared_ptr<Sprite> ResourceManager::getSprite(const std::string& atlasPath, const std::string& spriteName) {
    const std::string key = toLower(atlasPath);
    if (const auto wrapper = findWrapper(key)) {
        return wrapper->getSprite(spriteName);
    }
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Load(key, true));
    if (!atlas) {
        return nullptr;
    }
    // `Load` makes the wrapper only when it fetches the asset anew. If the atlas was still in
    // `prefabCache` but its wrapper was missing or empty, there is none here, and the atlas is
    // asked directly.
    const auto wrapper = findWrapper(key);
    const auto sprite = wrapper ? wrapper->getSprite(spriteName) : atlas->getSprite(spriteName);
    return sprite ? sprite : PatchAtlas::GetSprite(spriteName);
}

std::shared_ptr<Sprite> ResourceManager::getResSprite(const std::string& spriteName) {
    return spriteName.empty() ? nullptr : getSprite(commonAtlas, spriteName);
}

Handle<SceneObject> ResourceManager::getPrefab(const std::string& name) {
    return name.empty() ? nullptr : copyOfPrefab("Prefab/" + name, nullptr);
}

Handle<SceneObject> ResourceManager::getPrefab(const std::string& path, Handle<SceneObject> parent) {
    const auto copy = path.empty() ? nullptr : copyOfPrefab(path, parent ? &parent->transform() : nullptr);
    // Under a parent the copy gets scale one and a reset local position. Without a parent it keeps
    // the template's own values.
    if (copy && parent) {
        copy->transform().setLocalScale(Vector3::one());
        copy->transform().setLocalPosition({});
    }
    return copy;
}

std::shared_ptr<Material> ResourceManager::loadMaterial(const std::string& path) {
    // Passes the path on as given, and neither reads nor fills `prefabCache`.
    return std::dynamic_pointer_cast<Material>(AssetBundleManager::LoadResourceSync(path));
}

int ResourceManager::GetPrefabCacheSize() {
    return prefabCache.size();
}

int ResourceManager::RemovePrefabCache(const std::string& key) {
    prefabCache.remove(key);
    return prefabCache.size();
}

int ResourceManager::RemovePrefabCache2(bool unloadAllLoadedObjects) {
    int removed = 0;
    for (const std::string& key : prefabCache2) {
        // The bundle is unloaded only when its entry was still cached. With three marked keys, one
        // of them already gone, two bundles are unloaded and the result is 2. The marks stay, so a
        // key that is cached again later goes with the next call.
        if (prefabCache.remove(key)) {
            AssetBundleManager::UnloadAssetBundle(key, unloadAllLoadedObjects);
            ++removed;
        }
    }
    return removed;
}

void ResourceManager::ClearCache() {
    // The wrappers are ended first, while the map can still reach them.
    for (const auto& [key, wrapper] : atlasDic) {
        wrapper->destory();
    }
    atlasDic.clear();
    prefabCache.clear();
    optResRequests.clear();
    optResRequestSet.clear();
    requestAudioClipPending.clear();
    // Without these handles the next `FindCustomShader` fetches the shader list again. The font
    // list is kept.
    customShaders = nullptr;
    customShadersOwner = nullptr;
}

}  // namespace hollin
