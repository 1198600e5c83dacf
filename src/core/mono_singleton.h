#pragma once

#include "engine/host/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"

namespace hollin {

/// The base of a component of which the scene holds one. `T` must be described, since its object is named after it.
template <class T>
class MonoSingleton : public Component {
public:
    /// Finds the component or makes it, and does so again once it is destroyed.
    static Handle<T> Instance() {
        if (!mInstance) {
            mInstance = findOrMake();
        }
        return mInstance;
    }

private:
    static Handle<T> findOrMake() {
        const std::vector<Handle<T>> found = Scene::findComponents<T>();
        if (found.size() > 1) {
            Log::error("More than 1!");
        }
        if (!found.empty()) {
            return found.front();
        }
        const std::string name(typeNameOf(T()));
        const Handle<SceneObject> named = Scene::find(name);
        return (named ? named : SceneObject::create(name))->template addComponent<T>();
    }

    static inline Handle<T> mInstance;
};

}  // namespace hollin
