#include "util/mesh_helpers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {

Bounds C_Mesh::S_GetBoundsSise(const Transform& parent) {
    const std::vector<Handle<MeshRenderer>> renderers = parent.sceneObject().getComponentsInChildren<MeshRenderer>();
    Bounds box = {renderers.empty() ? parent.position() : renderers.front()->bounds().center, {}};
    for (const Handle<MeshRenderer>& renderer : renderers) {
        box = box.including(renderer->bounds());
    }
    return box;
}

void C_Mesh::S_SetLayer(SceneObject& root, int layer) {
    for (const Handle<Renderer>& renderer : root.getComponentsInChildren<Renderer>()) {
        renderer->sceneObject().setLayer(layer);
    }
}

}  // namespace hollin
