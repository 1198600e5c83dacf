/*
 * Registers the functions of LuaHelper that load, create, find, show and clear objects.
 * Registration is one chain of calls, in which `defaults` applies to the function named just
 * before it. Some names are registered twice with different parameters, so that scripts can use
 * one name for several forms of a call.
 */
#include "binding/registry.h"
#include "engine/media/audio_clip.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

/// The path alone decides what is loaded.
std::shared_ptr<Object> loadAs(const std::string& path, const TypeInfo&, bool cachePrefab) {
    // The unnamed type is dropped here: a call with a path, a type and false does the same as one
    // with the path and false.
    return LuaHelper::Load(path, cachePrefab);
}

}  // namespace

// Defaults fill the parameters from the end: LoadGo's single false is for `cachePrefab`, so
// `autoUnloadBundle` has none, while both forms of Load cache unless told otherwise. A `defaults`
// call must stay right behind its function when entries are moved. `overload` picks one
// Instantiate by its parameter types, since the bare name would be ambiguous; one form takes a
// path, the other an existing object, and both do without a parent by default.
void describeHelperObjects(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::Load>("Load", "path, cachePrefab")
        .defaults(true)
        .function<&loadAs>("Load", "path, type, cachePrefab")
        .defaults(true)
        .function<&LuaHelper::LoadGo>("LoadGo", "path, autoUnloadBundle, cachePrefab")
        .defaults(false)
        .function<overload<const std::string&, Handle<SceneObject>>(&LuaHelper::Instantiate)>("Instantiate",
                                                                                              "path, parent")
        .defaults(nullptr)
        .function<overload<SceneObject&, Handle<SceneObject>>(&LuaHelper::Instantiate)>("Instantiate",
                                                                                        "original, parent")
        .defaults(nullptr)
        .function<&LuaHelper::LoadMap>("LoadMap", "sceneName")
        .function<&LuaHelper::GetStreamingAssetsFileInfo>("GetStreamingAssetsFileInfo", "name")
        .function<&LuaHelper::getAudioClip>("getAudioClip", "path, function")
        .function<&LuaHelper::LoadAudioClip>("LoadAudioClip", "name, function")
        .function<&LuaHelper::WebRequestAudioClip>("WebRequestAudioClip", "url, function")
        .function<&LuaHelper::DestroyAllPool>("DestroyAllPool")
        .function<&LuaHelper::DestroyPool>("DestroyPool", "poolName")
        .function<&LuaHelper::ClearAllChildren>("ClearAllChildren", "object")
        .function<&LuaHelper::ClearAllChildrenImmediate>("ClearAllChildrenImmediate", "object")
        .function<&LuaHelper::SetActiveRecursively>("SetActiveRecursively", "object, active")
        .function<&LuaHelper::showChildren>("showChildren", "parent, show")
        .function<&LuaHelper::AddMissingComponent>("AddMissingComponent", "object, type")
        .function<&LuaHelper::NameToLayer>("NameToLayer", "name")
        .function<&LuaHelper::FindObject>("FindObject", "root, names")
        .function<&LuaHelper::FindObjectRecursively>("FindObjectRecursively", "root, names");
}

}  // namespace hollin
