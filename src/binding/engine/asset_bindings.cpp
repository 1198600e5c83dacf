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
    registry.object<Bundle, Asset>("QuarlEngine.Bundle")
        .function<&Bundle::loadFromFile>("LoadFromFile")
        .function<&Bundle::loadFromFileAsync>("LoadFromFileAsync")
        .function<[](Bytes content) { return Bundle::loadFromMemory(content); }>("LoadFromMemory")
        .function<[](Bytes content) { return Bundle::loadFromMemoryAsync(content); }>("LoadFromMemoryAsync")
        .function<[](Bundle& self, std::string name) { return self.contains(name); }>("Contains")
        .function<[](Bundle& self) { return Array<std::string>(self.paths()); }>("GetAllAssetNames")
        .function<[](Bundle& self, std::string name) { return self.load(name); }>("LoadAsset")
        .function<[](Bundle& self, std::string name, const TypeInfo& type) { return self.loadAs(name, type); }>(
            "LoadAsset")
        .function<&Bundle::loadAsync<Object>>("LoadAssetAsync")
        .function<&Bundle::loadAsyncAs>("LoadAssetAsync")
        .function<[](Bundle& self) { return Assets(self.loadAll()); }>("LoadAllAssets")
        .function<[](Bundle& self, const TypeInfo& type) { return Assets(self.loadAllAs(type)); }>("LoadAllAssets")
        .function<&Bundle::unload>("Unload");
}

void describeResources(Registry& registry) {
    registry.statics<Resources>("QuarlEngine.Resources")
        .function<&Resources::load<Object>>("Load")
        .function<[](std::string name, const TypeInfo& type) { return Resources::source().loadAs(name, type); }>("Load")
        .function<&Resources::loadAsync<Object>>("LoadAsync")
        .function<&Resources::loadAsyncAs>("LoadAsync")
        .function<[](std::string folder) { return Assets(Resources::loadAll(folder)); }>("LoadAll")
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
    registry.object<AssetRequest, AsyncOperation>("QuarlEngine.AssetRequest")
        .property<&AssetRequest::asset<Object>>("asset")
        .property<&AssetRequest::bundle>("bundle");
    describeBundle(registry);
    describeResources(registry);
    ClassBuilder<Scene>().function<&loadScene>("Load").function<&loadSceneAsync>("LoadAsync");
}

}  // namespace hollin
