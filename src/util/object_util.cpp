#include "util/object_util.h"

namespace hollin {

void ObjectUtil::DestroyChildren(Transform& t) {
    for (const Handle<Transform>& child : t.children()) {
        if (child) {
            // Marked first: detaching runs callbacks, which may destroy the child themselves.
            destroy(&child->sceneObject());
            child->setParent(nullptr);
        }
    }
}

void ObjectUtil::DestroyChildrenNow(Transform& t) {
    for (const Handle<Transform>& child : t.children()) {
        if (child) {
            destroyNow(&child->sceneObject());
        }
    }
}

}  // namespace hollin
