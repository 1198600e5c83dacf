#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace hollin {

class ObjectUtil {
public:
    /// Detaches the children now and destroys them at the end of the frame.
    static void DestroyChildren(Transform& t);
    static void DestroyChildrenNow(Transform& t);

    template <class T>
    static Handle<T> AddMissingComponent(SceneObject& go) {
        return go.getOrAddComponent<T>();
    }

    /// These two speak to an editor's undo history, which the client does not have.
    static void RegisterUndo(const Handle<Object>& /*object*/, std::string_view /*name*/) {}
    static void SetDirty(const Handle<Object>& /*object*/) {}
};

}  // namespace hollin
