/*
 * Describes to scripts how assets are loaded: from bundles, from the program's resources, and as
 * scenes. Native loaders that are templates are bound for `Object`, and a script that wants a
 * narrower class passes the type as an argument instead. Loading at once and loading in the
 * background are bound side by side under separate names.
 */
#include "binding/registry.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

using Assets = Array<std::shared_ptr<Object>>;

void describeBundle(Registry& registry) {
    // No overload here has defaults, so the number of arguments alone tells the two forms of
    // `LoadAsset`, `LoadAssetAsync` and `LoadAllAssets` apart. The lambdas without a `self`, such
    // as the one for `LoadFromMemory`, need no bundle to be called on. Naming `Array` or `Assets`
    // as the result makes scripts get an array, where a vector would reach them as a list.
    registry.object<Bundle, Asset>("QuarlEngine.Bundle")
        .function<&Bundle::loadFromFile>("LoadFromFile", "path")
        .function<&Bundle::loadFromFileAsync>("LoadFromFileAsync", "path")
        .function<[](Bytes content) { return Bundle::loadFromMemory(content); }>("LoadFromMemory", "content")
        .function<[](Bytes content) { return Bundle::loadFromMemoryAsync(content); }>("LoadFromMemoryAsync", "content")
        .function<[](Bundle& self, std::string name) { return self.contains(name); }>("Contains", "name")
        .function<[](Bundle& self) { return Array<std::string>(self.paths()); }>("GetAllAssetNames")
        .function<[](Bundle& self, std::string name) { return self.load(name); }>("LoadAsset", "name")
        .function<[](Bundle& self, std::string name, const TypeInfo& type) { return self.loadAs(name, type); }>(
            "LoadAsset", "name, type")
        .function<&Bundle::loadAsync<Object>>("LoadAssetAsync", "name")
        .function<&Bundle::loadAsyncAs>("LoadAssetAsync", "name, wanted")
        .function<[](Bundle& self) { return Assets(self.loadAll()); }>("LoadAllAssets")
        .function<[](Bundle& self, const TypeInfo& type) { return Assets(self.loadAllAs(type)); }>("LoadAllAssets",
                                                                                                   "type")
        .function<&Bundle::unload>("Unload", "unloadAllLoadedObjects");
}

void describeResources(Registry& registry) {
    // These functions take no object. The typed `Load` asks for `Resources::source()` on every
    // call and keeps no hold on it, so it uses whichever source is in place at that moment.
    registry.statics<Resources>("QuarlEngine.Resources")
        .function<&Resources::load<Object>>("Load", "name")
        .function<[](std::string name, const TypeInfo& type) { return Resources::source().loadAs(name, type); }>(
            "Load", "name, type")
        .function<&Resources::loadAsync<Object>>("LoadAsync", "name")
        .function<&Resources::loadAsyncAs>("LoadAsync", "name, wanted")
        .function<[](std::string folder) { return Assets(Resources::loadAll(folder)); }>("LoadAll", "folder")
        .function<&Resources::unloadUnusedAssets>("UnloadUnusedAssets");
}

}  // namespace

void describeAssets(Registry& registry) {
    registry.object<TextAsset, Asset>("QuarlEngine.TextAsset")
        .property<&TextAsset::text>("text")
        .property<&TextAsset::bytes>("bytes");
    registry.object<AsyncOperation>("QuarlEngine.AsyncOperation")
        .property<&AsyncOperation::isDone>("isDone")
        .property<&AsyncOperation::progress>("progress");
    // A request has `AsyncOperation` as its base, which is where `isDone` and `progress` are
    // described, so only the result and its bundle are added here.
    registry.object<AssetRequest, AsyncOperation>("QuarlEngine.AssetRequest")
        .property<&AssetRequest::asset<Object>>("asset")
        .property<&AssetRequest::bundle>("bundle");
    describeBundle(registry);
    describeResources(registry);
    // No class name is given: this adds two functions to the description of `Scene` instead of
    // registering a class through the registry.
    ClassBuilder<Scene>().function<&loadScene>("Load", "name").function<&loadSceneAsync>("LoadAsync", "name");
}

}  // namespace hollin
