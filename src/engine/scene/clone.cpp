/*
 * Copies a tree of scene objects in two passes: first the objects and components, then the fields.
 * The first pass records which copy stands for which original, and the second uses that map to
 * turn references inside the tree towards the copies. The result is a template outside the scene;
 * `instantiate` then lets it in, gives it its parent and places it, in that order.
 */
#include "engine/scene/clone.h"

#include "engine/scene/type_info.h"

namespace hollin {

/// Builds a copy as a template, where no callback can run, and lets it into the scene once it is whole.
class Cloner {
public:
    static Handle<SceneObject> copy(SceneObject& original) {
        Cloner cloner;
        const Handle<SceneObject> root = SceneObject::createTemplate(original.name());
        cloner.copyStructure(original, *root);
        // Starts only when the map is complete. A field of the root may refer to a component deep
        // in the tree, whose copy must exist by then. A component without type information keeps
        // its constructor's defaults.
        for (const auto& [from, to] : cloner.components_) {
            if (const TypeInfo* type = typeOf(*from)) {
                type->copyFields(static_cast<AnyObject*>(to), static_cast<AnyObject*>(from), cloner.map_);
            }
        }
        return root;
    }

    static Handle<SceneObject> place(SceneObject& original, const Handle<Transform>& parent, const auto& arrange) {
        const Handle<SceneObject> object = copy(original);
        object->setName(original.name() + "(Clone)");
        object->enterScene();
        try {
            object->moveUnder(parent ? &parent->sceneObject() : nullptr);
        } catch (const Error&) {
            // A refused parent must not leave a stray copy in the scene, so it is destroyed at
            // once and the error passed on.
            destroyNow(object);
            throw;
        }
        arrange(object->transform());
        // Comes after parent and placement, so that whoever hears of the move finds the object
        // where it belongs.
        object->announceMove(nullptr);
        return object;
    }

private:
    void copyStructure(SceneObject& from, SceneObject& to) {
        map_.add(from, to);
        to.tag_ = from.tag_;
        to.layer_ = from.layer_;
        to.activeSelf_ = from.activeSelf_;
        for (const auto& component : from.components()) {
            Component& made = to.attach(SceneObject::makeComponent(SceneObject::factoryOf(*component)));
            map_.add(*component, made);
            components_.emplace_back(component.get(), &made);
        }
        for (const auto& child : from.children()) {
            copyStructure(*child, *to.createChild(child->name()));
        }
    }

    CloneMap map_;
    std::vector<std::pair<Component*, Component*>> components_;
};

Handle<SceneObject> instantiate(SceneObject& original, Handle<Transform> parent, Keep keep) {
    return Cloner::place(original, parent, [&](Transform& copy) {
        // With any other `keep` the placement is left alone. World values are set after the copy
        // has its parent, which they have to allow for.
        if (keep == Keep::WorldPlacement) {
            copy.setPosition(original.transform().position());
            copy.setRotation(original.transform().rotation());
            copy.setLossyScale(original.transform().lossyScale());
        }
    });
}

Handle<SceneObject> instantiate(SceneObject& original, Vector3 position, Quaternion rotation,
                                Handle<Transform> parent) {
    return Cloner::place(original, parent, [&](Transform& copy) {
        copy.setPosition(position);
        copy.setRotation(rotation);
    });
}

Handle<SceneObject> copyAsTemplate(SceneObject& original) {
    return Cloner::copy(original);
}

}  // namespace hollin
