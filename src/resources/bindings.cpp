/*
 * Publishes the resource system to scripts under the names that scripts use. describeResources is
 * the entry point: it registers the ShaderList component itself and then passes the same registry
 * to one describing function per group. Each entry pairs a C++ function, given as a template
 * argument, with its script name and the names of its parameters. The script names are plain
 * strings, so renaming a C++ function leaves scripts working, while changing a string does not.
 */
#include "binding/registry.h"
#include "engine/media/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "resources/resource_manager.h"
#include "resources/shader_list.h"

namespace hollin {

// These two must be declared outside the unnamed namespace below. Inside it they would name other
// functions, local to this source, and the calls in describeResources would find no definition.
void describeBundleManager(Registry& registry);
void describeUpdaters(Registry& registry);

namespace {

/// The type makes no difference to what is loaded.
std::shared_ptr<Object> loadWithType(const std::string& path, Any, bool cachePrefab) {
    // The unnamed parameter is dropped here, so Load("a", type, true) from a script ends in the
    // same call as Load("a", true).
    return ResourceManager::Load(path, cachePrefab);
}

// A `.defaults` or `.note` comes directly after the entry that it belongs to, so the two have to
// be moved together. getPrefab has two C++ overloads, and `overload` picks one by its parameter
// types, because the bare address would be ambiguous.
void describeResourceManager(Registry& registry) {
    using Manager = ResourceManager;
    // Two script names differ from the functions behind them: "ReadFileFromApp" runs
    // ReadFileFromAppInFolders, and "FindResource" runs FindResourceInFolders. Binding another
    // function to these names would bypass the rule given beside them. SaveFileToCachePath is the
    // one entry wrapped in `refusingNil`.
    registry.statics<Manager>("ResourceManager")
        .function<&Manager::Load>("Load", "path, cachePrefab")
        .function<&loadWithType>("Load", "path, type, cachePrefab")
        .function<&Manager::LoadGO>("LoadGO", "path, autoUnloadBundle, cachePrefab")
        .defaults(false, false)
        .function<&Manager::LoadAsync>("LoadAsync", "path, callback, cachePrefab, willRemove")
        .defaults(false)
        .note(
            "The callback gets the asset, or nil. The first truth value keeps it in the cache; the second also lets "
            "`RemovePrefabCache2` drop it.")
        .function<&Manager::getSprite>("getSprite", "atlasPath, spriteName")
        .function<&Manager::getResSprite>("getResSprite", "spriteName")
        .function<overload<const std::string&>(&Manager::getPrefab)>("getPrefab", "name")
        .function<overload<const std::string&, Handle<SceneObject>>(&Manager::getPrefab)>("getPrefab", "path, parent")
        .function<&Manager::initTexture>("initTexture", "object")
        .function<&Manager::loadMaterial>("loadMaterial", "path")
        .function<&Manager::FindCustomShader>("FindCustomShader", "name")
        .function<&Manager::FindCustomFont>("FindCustomFont", "name")
        .function<&Manager::GetPrefabCacheSize>("GetPrefabCacheSize")
        .function<&Manager::RemovePrefabCache>("RemovePrefabCache", "key")
        .function<&Manager::RemovePrefabCache2>("RemovePrefabCache2", "unloadAllLoadedObjects")
        .function<&Manager::ClearCache>("ClearCache")
        .function<&Manager::DealFileName>("DealFileName", "name")
        .function<&Manager::ReadFileFromCachePath>("ReadFileFromCachePath", "name")
        .function<refusingNil<&Manager::SaveFileToCachePath>>("SaveFileToCachePath", "name, data")
        .function<&Manager::RemoveFileFromCachePath>("RemoveFileFromCachePath", "name")
        // A script's name often comes from a server, so it is never read as a path of its own: that would reach any
        // file of the machine.
        .function<&Manager::ReadFileFromAppInFolders>("ReadFileFromApp", "name")
        .function<&Manager::FindResourceInFolders>("FindResource", "name")
        .function<&Manager::LoadLuaFileContent>("LoadLuaFileContent", "name")
        .function<&Manager::GetPlatFilePath>("GetPlatFilePath", "path")
        .function<&Manager::loadAudioClip>("loadAudioClip", "name, callback")
        .note(
            "The clip when it is at hand. Otherwise nil, and the clip is fetched: the callback then gets (\"\", "
            "clip), or the error's text alone when the download fails; a package without the clip is only logged. A "
            "call while that clip is on its way starts nothing.")
        .function<&Manager::getAudioClip>("getAudioClip", "path, callback")
        .note(
            "The clip when it is at hand. Otherwise nil, and a file that exists is read: the callback then gets "
            "(\"\", clip), or the error's text alone when reading fails; a file that holds no sound is only logged.")
        .function<&Manager::WebRequestAudioClip>("WebRequestAudioClip", "url, callback")
        .function<&Manager::RequestImage>("RequestImage", "tag, fileName, extension, savePath, url1, url2, callback")
        .function<&Manager::DestroyAllRequestImage>("DestroyAllRequestImage")
        .function<&Manager::LoadOptResVersion>("LoadOptResVersion")
        .function<&Manager::SaveOptResVersion>("SaveOptResVersion")
        .function<&Manager::checkOptionalFile>("checkOptionalFile", "name")
        .function<&Manager::doRequestRes>("doRequestRes", "resName, fileName, retryCount")
        .defaults(0)
        .function<&Manager::requestRes>("requestRes", "resName, fileName, retryCount")
        .defaults(0);
}

}  // namespace

void describeResources(Registry& registry) {
    // Only the field `shaders` is named here; a further field of the component needs its own
    // `.field` entry before scripts can use it.
    registry.component<ShaderList>("ShaderList").field<&ShaderList::shaders>("shaders");
    describeResourceManager(registry);
    // Needs no state from the calls around it; the registry is all that these functions share.
    describeBundleManager(registry);
    describeUpdaters(registry);
}

}  // namespace hollin
