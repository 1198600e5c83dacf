/*
 * Searches the transform tree, upwards for a canvas's sorting order and downwards for a named
 * child.
 */
#include "ui/extensions.h"

#include "engine/ui/canvas.h"

namespace hollin {

int Extensions::getRenderOrder(const Transform& transform) {
    const Handle<Canvas> canvas = transform.sceneObject().getComponentInParent<Canvas>(Inactive::Include);
    return canvas ? canvas->sortingOrder : 0;
}

Handle<Transform> Extensions::SearchChild(const Transform& parent, std::string_view name, int depth) {
    if (name.empty()) {
        return nullptr;
    }
    Handle<Transform> found = parent.find(name);
    for (int i = 0; !found && depth != 0 && i < parent.childCount(); ++i) {
        // A depth of 2 goes down as 1, then 0, which ends the descent; a negative one is passed on
        // unchanged.
        found = SearchChild(parent.child(i), name, depth < 0 ? depth : depth - 1);
    }
    return found;
}

}  // namespace hollin
