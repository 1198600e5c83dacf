#include "binding/registry.h"
#include "engine/media/audio_clip.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

/// The path alone decides what is loaded.
std::shared_ptr<Object> loadAs(const std::string& path, const TypeInfo&, bool cachePrefab) {
    return LuaHelper::Load(path, cachePrefab);
}

}  // namespace

void describeHelperObjects(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::Load>("Load")
        .defaults(true)
        .function<&loadAs>("Load")
        .defaults(true)
        .function<&LuaHelper::LoadGo>("LoadGo")
        .defaults(false)
        .function<overload<const std::string&, Handle<SceneObject>>(&LuaHelper::Instantiate)>("Instantiate")
        .defaults(nullptr)
        .function<overload<SceneObject&, Handle<SceneObject>>(&LuaHelper::Instantiate)>("Instantiate")
        .defaults(nullptr)
        .function<&LuaHelper::LoadMap>("LoadMap")
        .function<&LuaHelper::GetStreamingAssetsFileInfo>("GetStreamingAssetsFileInfo")
        .function<&LuaHelper::getAudioClip>("getAudioClip")
        .function<&LuaHelper::LoadAudioClip>("LoadAudioClip")
        .function<&LuaHelper::WebRequestAudioClip>("WebRequestAudioClip")
        .function<&LuaHelper::DestroyAllPool>("DestroyAllPool")
        .function<&LuaHelper::DestroyPool>("DestroyPool")
        .function<&LuaHelper::ClearAllChildren>("ClearAllChildren")
        .function<&LuaHelper::ClearAllChildrenImmediate>("ClearAllChildrenImmediate")
        .function<&LuaHelper::SetActiveRecursively>("SetActiveRecursively")
        .function<&LuaHelper::showChildren>("showChildren")
        .function<&LuaHelper::AddMissingComponent>("AddMissingComponent")
        .function<&LuaHelper::NameToLayer>("NameToLayer")
        .function<&LuaHelper::FindObject>("FindObject")
        .function<&LuaHelper::FindObjectRecursively>("FindObjectRecursively");
}

}  // namespace hollin
