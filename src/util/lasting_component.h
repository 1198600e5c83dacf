#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace hollin {

/// Gives `instance`. When that is empty or destroyed, it is first made on a new object that survives scene loads.
template <class T>
Handle<T> lastingComponent(Handle<T>& instance, std::string_view objectName) {
    if (!instance) {
        const Handle<SceneObject> object = SceneObject::create(std::string(objectName));
        object->keepAcrossScenes();
        instance = object->addComponent<T>();
    }
    return instance;
}

}  // namespace hollin
