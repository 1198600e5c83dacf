/*
 * Loads assets and makes, finds, shows and clears scene objects for scripts. Much of it hands
 * straight on to ResourceManager, AssetBundleManager, RowPools and Util; the work done here is in
 * cloning, the audio callbacks and the tree searches. Both searches run through one template that
 * takes the walk as its parameter, and both go through the whole depth of the tree, one collecting
 * the given names and the other shutting them out.
 */
#include "base/text.h"
#include "core/cs_lua_component.h"
#include "core/game_main.h"
#include "core/util.h"
#include "engine/media/audio_clip.h"
#include "engine/scene/clone.h"
#include "engine/scene/layers.h"
#include "engine/scene/type_info.h"
#include "resources/asset_bundle_manager.h"
#include "resources/resource_manager.h"
#include "scriptapi/lua_helper.h"
#include "ui/row_pools.h"

namespace hollin {
namespace {

using Names = std::vector<std::string>;
using Found = List<Handle<Transform>>;

// Lets a null parent through as a null transform, so that Instantiate can be called without one.
Handle<Transform> transformOf(const Handle<SceneObject>& object) {
    return object ? &object->transform() : nullptr;
}

// A clip that is already there is both passed to the function, after an empty first argument, and
// returned. Otherwise the result is null and the function is not called from here.
std::shared_ptr<AudioClip> announceIfReady(std::shared_ptr<AudioClip> clip, const LuaFunction& function) {
    if (!isPresent(clip)) {
        return nullptr;
    }
    function("", clip);
    return clip;
}

// The list is a shared handle, which is why it can be filled through a const reference.
void collectNamed(const SceneObject& parent, const Names& names, const Found& found) {
    for (const auto& child : parent.children()) {
        // Inserts the child as often as its name is listed: names A, A add a child A twice, and an
        // unlisted name adds it zero times. The walk goes below the child in either case.
        found.items().insert(found.end(), std::ranges::count(names, child->name()), &child->transform());
        collectNamed(*child, names, found);
    }
}

// A listed name cuts off its whole branch. With Hip over Leg and Wing over Feather, the name Wing
// leaves Hip and Leg, each parent ahead of its children.
void collectOthers(const SceneObject& parent, const Names& names, const Found& found) {
    for (const auto& child : parent.children()) {
        if (std::ranges::find(names, child->name()) == names.end()) {
            found.add(&child->transform());
            collectOthers(*child, names, found);
        }
    }
}

// A null root gives a null list, while a search without a match gives an empty one. The root
// itself is not tested against the names, as the walks start with its children.
template <auto collect>
Found search(const Handle<Transform>& root, const Names& names) {
    if (!root) {
        return nullptr;
    }
    Found found;
    collect(root->sceneObject(), names, found);
    return found;
}

}  // namespace

std::shared_ptr<Object> LuaHelper::Load(const std::string& path, bool cachePrefab) {
    return ResourceManager::Load(path, cachePrefab);
}

Handle<SceneObject> LuaHelper::LoadGo(const std::string& path, bool autoUnloadBundle, bool cachePrefab) {
    return ResourceManager::LoadGO(path, autoUnloadBundle, cachePrefab);
}

Handle<SceneObject> LuaHelper::Instantiate(const std::string& path, Handle<SceneObject> parent) {
    const auto original = std::dynamic_pointer_cast<SceneObject>(Load(path));
    if (!isPresent(original)) {
        return nullptr;
    }
    // The scripts are enabled on the loaded original, before cloning, so that the copy is born
    // with them enabled. The original keeps that state afterwards.
    for (const Handle<CSLuaComponent>& script : original->getComponentsInChildren<CSLuaComponent>()) {
        script->setEnabled(true);
    }
    // The copy's own scripts may destroy it while it is being made.
    const Handle<SceneObject> copy = instantiate(*original, transformOf(parent));
    if (copy) {
        copy->transform().resetLocal();
        ResourceManager::initTexture(*copy);
    }
    return copy;
}

// Clones first and attaches afterwards, unlike the overload that takes a path, and neither touches
// the original's scripts nor calls initTexture.
Handle<SceneObject> LuaHelper::Instantiate(SceneObject& original, Handle<SceneObject> parent) {
    const Handle<SceneObject> copy = instantiate(original);
    if (copy && parent) {
        copy->transform().setParent(&parent->transform(), Keep::LocalPlacement);
    }
    // Stands apart from the check above because a copy without a parent is reset too.
    if (copy) {
        copy->transform().resetLocal();
    }
    return copy;
}

void LuaHelper::LoadMap(std::string sceneName) {
    GameMain::instance->startRoutine(AssetBundleManager::LoadScene(std::move(sceneName)));
}

std::string LuaHelper::GetStreamingAssetsFileInfo(const std::string& name) {
    // The lookup puts the "/" in front itself, and keeps the one that a full path has, so that the name finds what
    // the scripts' FindResource finds for it, full paths in the game's folders included.
    const Bytes content = ResourceManager::FindResourceInFolders(name);
    // Content that was not found gives an empty text, just as an empty file does. Line ends are
    // unified, so "a\r\nb" becomes "a\nb", while a lone "\r" stays.
    return content ? replaceAll(toValidUtf8(textOf(content)), "\r\n", "\n") : "";
}

std::shared_ptr<AudioClip> LuaHelper::getAudioClip(const std::string& path, LuaFunction function) {
    // The function is needed twice, by the loader and by announceIfReady, so it is copied and must
    // not be moved into either.
    return announceIfReady(ResourceManager::getAudioClip(path, function), function);
}

std::shared_ptr<AudioClip> LuaHelper::LoadAudioClip(const std::string& name, LuaFunction function) {
    return announceIfReady(ResourceManager::loadAudioClip(name, function), function);
}

std::shared_ptr<AudioClip> LuaHelper::WebRequestAudioClip(const std::string& url, LuaFunction function) {
    return announceIfReady(ResourceManager::WebRequestAudioClip(url, function), function);
}

void LuaHelper::DestroyAllPool() {
    RowPools::ResourceManager2::Instance()->DestroyAllPool();
}

void LuaHelper::DestroyPool(const std::string& poolName) {
    RowPools::ResourceManager2::Instance()->DestroyPool(poolName);
}

void LuaHelper::ClearAllChildren(SceneObject& object) {
    Util::ClearChild(&object.transform());
}

void LuaHelper::ClearAllChildrenImmediate(SceneObject& object) {
    Util::ClearAllChildrenImmediate(object);
}

void LuaHelper::SetActiveRecursively(SceneObject& object, bool active) {
    object.setActive(active);
    // Runs over a copy of the child list, since scripts that react to setActive may add or destroy
    // children meanwhile; isAlive then passes over those that are gone.
    for (const auto& child : SceneObject::Children(object.children())) {
        if (child->isAlive()) {
            SetActiveRecursively(*child, active);
        }
    }
}

// Switches the direct children alone; the parent and deeper descendants keep their own setting.
void LuaHelper::showChildren(Transform& parent, bool show) {
    for (const Handle<Transform>& child : parent.children()) {
        if (child) {
            child->sceneObject().setActive(show);
        }
    }
}

Handle<Component> LuaHelper::AddMissingComponent(SceneObject& object, const TypeInfo& type) {
    // An inactive component counts as present, so that no second one is added beside it. Children
    // are not searched.
    Component* present = object.findFirst(type.isInstance, SceneObject::Scope::Self, Inactive::Include);
    return present ? present : object.addComponent(type);
}

int LuaHelper::NameToLayer(const std::string& name) {
    return Layers::indexOf(name);
}

// Collects the descendants whose names are listed, at any depth.
Found LuaHelper::FindObject(Handle<Transform> root, const Names& names) {
    return search<collectNamed>(root, names);
}

// Here the names are those to leave out, together with everything below them; an empty list of
// names collects every descendant.
Found LuaHelper::FindObjectRecursively(Handle<Transform> root, const Names& names) {
    return search<collectOthers>(root, names);
}

}  // namespace hollin
