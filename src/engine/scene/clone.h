#pragma once

#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace hollin {

/// Which object of a copy stands for which of the original, so that references inside the original follow the copy.
class CloneMap {
public:
    void add(const Object& original, Object& copy) { copies_.emplace(&original, &copy); }

    /// The copy of `original`, or `original` itself when it lies outside what was copied.
    template <class T>
    T* counterpartOf(T* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

/// Copies an object or a template, with all below it, into the scene, under the name of the original and "(Clone)".
/// The copy has its authored fields and its parent before its components are created.
Handle<SceneObject> instantiate(SceneObject& original, Handle<Transform> parent = nullptr,
                                Keep keep = Keep::LocalPlacement);

/// The same, at a place in the world.
Handle<SceneObject> instantiate(SceneObject& original, Vector3 position, Quaternion rotation,
                                Handle<Transform> parent = nullptr);

/// A copy of the same name that stays outside the scene.
Handle<SceneObject> copyAsTemplate(SceneObject& original);

}  // namespace hollin
