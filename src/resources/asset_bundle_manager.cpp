#include "resources/asset_bundle_manager.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "diagnostics/slog.h"
#include "engine/anim/animator.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "resources/asset_file_manager.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

constexpr float staleLoadSeconds = 5;

std::vector<std::string> dependenciesOf(const std::string& bundle) {
    const auto& table = *AssetBundleManager::dependsTable;
    const Array<std::string>* lowerCased = table.find(toLower(bundle));
    const Array<std::string>& dependencies = lowerCased ? *lowerCased : table.at(bundle);
    return dependencies ? dependencies.snapshot() : std::vector<std::string>();
}

/// A copy, since a load can change the table.
std::optional<std::string> bundleNameOf(const std::string& asset) {
    const std::string* bundle = AssetBundleManager::assetTable->find(toLower(asset));
    return bundle ? std::optional(*bundle) : std::nullopt;
}

/// What the diagnostic replacements work on; absent for what they leave alone.
Handle<SceneObject> replaceableRoot(const Handle<Object>& object) {
    const Handle<SceneObject> root = object.as<SceneObject>();
    return root && !contains(root->name(), "3d_") ? root : nullptr;
}

}  // namespace

std::shared_ptr<Object> AssetBundleManager::LoadResourceSync(const std::string& name) {
    if (!assetTable) {
        return nullptr;
    }
    const std::string key = toLower(name);
    if (const auto bundleName = bundleNameOf(key)) {
        LoadAssetBundleSync(*bundleName);
        const auto bundle = GetLoadedAssetBundle(*bundleName);
        const std::shared_ptr<Object> prefab = bundle ? bundle->load<SceneObject>(key) : nullptr;
        return prefab || !bundle ? prefab : bundle->load(key);
    }
    const std::string* path = localResources.find(key);
    return path ? Resources::load(*path) : nullptr;
}

void AssetBundleManager::DoLoadResourceAsync(std::string name, AssetCallback callback) {
    GameMain::instance->startRoutine(LoadResourceAsync(name, callback));
}

Routine AssetBundleManager::LoadResourceAsync(std::string name, AssetCallback callback) {
    const std::string key = toLower(name);
    std::shared_ptr<AssetRequest> request;
    if (const auto bundleName = bundleNameOf(key)) {
        co_await LoadAssetBundle(*bundleName);
        const auto bundle = GetLoadedAssetBundle(*bundleName);
        if (!bundle) {
            co_return;
        }
        request = bundle->loadAsync<SceneObject>(key);
        co_await request;
        if (!request->asset()) {
            request = bundle->loadAsync(key);
            co_await request;
        }
    } else if (const std::string* path = localResources.find(key)) {
        request = Resources::loadAsync(*path);
        co_await request;
    } else {
        Log::error("Miss resource: " + excerptOf(key));
    }
    if (request) {
        callback(request->asset());
    }
    asyncLoadingObjects.remove(key);
}

void AssetBundleManager::LoadAssetBundleSync(const std::string& name) {
    for (const std::string& dependency : dependenciesOf(name)) {
        LoadSingleAssetBundleSync(dependency);
    }
    LoadSingleAssetBundleSync(name);
}

Routine AssetBundleManager::LoadAssetBundle(std::string name) {
    std::vector<RoutineHandle> loads;
    for (const std::string& dependency : dependenciesOf(name)) {
        if (!GetLoadedAssetBundle(dependency)) {
            loads.push_back(GameMain::instance->startRoutine(LoadSingleAssetBundle(dependency)));
        }
    }
    co_await until([&loads] { return std::ranges::all_of(loads, &RoutineHandle::isDone); });
    co_await LoadSingleAssetBundle(name);
}

void AssetBundleManager::LoadSingleAssetBundleSync(const std::string& name) {
    if (GetLoadedAssetBundle(name)) {
        return;
    }
    SLog::info(concat("Load ", name, "..."));
    if (const auto bundle = AssetFileManager::LoadSingleAssetBundleSync(name)) {
        loadedAssetBundles.set(name, bundle);
        SLog::info(concat("Load ", name, " ok"));
    } else {
        Log::error(concat("Load ", excerptOf(name), " fail"));
    }
}

Routine AssetBundleManager::LoadSingleAssetBundle(std::string name) {
    co_await until([&name] { return !loadingAssetBundles.contains(name); });
    if (GetLoadedAssetBundle(name)) {
        co_return;
    }
    SLog::info(concat("Load ", name, "..."));
    loadingAssetBundles.insert(name);
    const ScopeExit release([&name] { loadingAssetBundles.erase(name); });
    std::shared_ptr<Bundle> bundle;
    co_await AssetFileManager::LoadSingleAssetBundle(name, bundle);
    if (!GetLoadedAssetBundle(name)) {
        if (bundle) {
            loadedAssetBundles.set(name, bundle);
        }
        SLog::info(concat("Load ", name, bundle ? " ok" : " failed"));
    } else if (bundle) {
        // A synchronous load came first, and its assets may be in use.
        bundle->unload(false);
    }
}

std::shared_ptr<Bundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& name) {
    const std::shared_ptr<Bundle>* bundle = loadedAssetBundles.find(name);
    return bundle && isPresent(*bundle) ? *bundle : nullptr;
}

void AssetBundleManager::LoadBuiltinAssetBundle(const std::string& moduleName, const std::string& fileName) {
    const std::string path = AssetFileManager::findBundleFile(fileName);
    Log::info("LoadBuiltinAssetBundle: " + path);
    builtinAssetBundles.set(moduleName, Bundle::loadFromFile(path));
}

Routine AssetBundleManager::LoadScene(std::string name) {
    loadingScene = true;
    const ScopeExit finish([] { loadingScene = false; });
    const auto bundleName = bundleNameOf(name);
    if (bundleName) {
        asyncOpt = nullptr;
        co_await LoadAssetBundle(*bundleName);
    }
    const auto load = loadSceneAsync(name);
    asyncOpt = load;
    co_await load;
    if (bundleName) {
        unloadBundle(*bundleName, false);
    }
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
    const auto bundleName = loadedAssetBundles.contains(name) ? name : bundleNameOf(name);
    if (bundleName) {
        unloadBundle(*bundleName, unloadAllLoadedObjects);
    }
}

void AssetBundleManager::unloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
    const auto bundle = GetLoadedAssetBundle(bundleName);
    loadedAssetBundles.remove(bundleName);
    if (bundle) {
        bundle->unload(unloadAllLoadedObjects);
    }
}

void AssetBundleManager::UnloadAll() {
    for (const std::string& name : loadedAssetBundles.keys()) {
        unloadBundle(name, true);
    }
}

void AssetBundleManager::gc() {
    for (const std::string& name : asyncLoadingObjects.keys()) {
        if (Time::realtimeSinceStartup() - asyncLoadingObjects.at(name) > staleLoadSeconds) {
            asyncLoadingObjects.remove(name);
        }
    }
}

void AssetBundleManager::RequestAtlasCallback(const std::string& tag, const AssetCallback& action) {
    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(ResourceManager::Load(tag, true));
    if (!atlas && GameConfig::LocalMode) {
        atlas = Resources::load<SpriteAtlas>("Atlas/" + tag);
    } else if (!atlas) {
        if (!assetTable) {
            SLog::error("request atlas callback error " + excerptOf(tag));
            return;
        }
        const std::string bundleName = assetTable->at(tag);
        LoadAssetBundleSync(bundleName);
        atlas = loadedAssetBundles.at(bundleName)->load<SpriteAtlas>(tag);
        if (!atlas) {
            Log::error("图集加载出错.......=null " + excerptOf(tag));
        }
    }
    action(atlas);
}

void AssetBundleManager::S_ReplaceMesh(Handle<Object> object) {
    const Handle<SceneObject> root = replaceableRoot(object);
    if (!root) {
        return;
    }
    for (const auto& filter : root->getComponentsInChildren<MeshFilter>()) {
        filter->setSharedMesh(o_mesh());
    }
    for (const auto& renderer : root->getComponentsInChildren<MeshRenderer>()) {
        renderer->setSharedMaterial(material());
    }
    for (const auto& renderer : root->getComponentsInChildren<SkinnedMeshRenderer>()) {
        renderer->sharedMesh = o_mesh();
        renderer->setSharedMaterial(material());
    }
}

const std::shared_ptr<Mesh>& AssetBundleManager::o_mesh() {
    if (!isPresent(_mesh)) {
        _mesh = primitiveMesh(PrimitiveType::Cube);
    }
    return _mesh;
}

const std::shared_ptr<Material>& AssetBundleManager::material() {
    return Material::kept(_material, "Diffuse");
}

void AssetBundleManager::S_ReplaceEffect(Handle<Object> object) {
    const Handle<SceneObject> root = replaceableRoot(object);
    if (!root) {
        return;
    }
    for (const Handle<Component>& part : root->getComponentsInChildren<Component>()) {
        // Switching a particle system off also stops and clears it.
        if (part.as<Animator>() || part.as<ParticleSystem>()) {
            part->sceneObject().setActive(false);
        }
    }
}

}  // namespace hollin
