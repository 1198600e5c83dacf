#include <ranges>

#include "core/util.h"
#include "engine/scene/layers.h"

namespace hollin {

Handle<SceneObject> Util::Peer(SceneObject& object, std::string_view subnode) {
    return required(object.parent(), "the parent").find(subnode);
}

Handle<SceneObject> Util::FindSceneObject(Transform& root, const std::string& name) {
    if (root.name() == name) {
        return &root.sceneObject();
    }
    for (const auto& child : root.sceneObject().children()) {
        if (const Handle<SceneObject> found = FindSceneObject(child->transform(), name)) {
            return found;
        }
    }
    return nullptr;
}

void Util::ClearChild(Handle<Transform> parent) {
    for (int index = parent ? parent->childCount() : 0; index-- > 0;) {
        destroy(&parent->child(index).sceneObject());
    }
}

void Util::ClearAllChildrenImmediate(SceneObject& parent) {
    const SceneObject::Children children = parent.children();
    for (const auto& child : std::views::reverse(children)) {
        destroyNow(child.get());
    }
}

void Util::ChangeLayer(SceneObject& object, int layer, int ignore) {
    object.setLayer(layer);
    for (const auto& child : object.children()) {
        if ((Layers::maskOf(child->layer()) & ignore) == 0) {
            ChangeLayer(*child, layer);
        }
    }
}

void Util::ChangeLayerWithChildren(Handle<SceneObject> object, int layer) {
    if (object) {
        ChangeLayer(*object, layer);
    }
}

void Util::ChangeLayerWithChildren(Handle<SceneObject> object, std::string_view layerName) {
    ChangeLayerWithChildren(object, Layers::indexOf(layerName));
}

void Util::ChangeTagWithChildren(Handle<SceneObject> object, const std::string& tag) {
    if (!object) {
        return;
    }
    object->setTag(tag);
    for (const auto& child : object->children()) {
        ChangeTagWithChildren(child.get(), tag);
    }
}

}  // namespace hollin
