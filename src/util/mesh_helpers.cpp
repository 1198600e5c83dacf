#include "util/mesh_helpers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {

Bounds C_Mesh::S_GetBoundsSise(const Transform& parent) {
    std::vector<Handle<Renderer>> renderers = parent.sceneObject().getComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Handle<Renderer>& renderer) {
        return !renderer.as<MeshRenderer>() && !renderer.as<SkinnedMeshRenderer>();
    });
    Bounds box = {renderers.empty() ? parent.position() : renderers.front()->bounds().center, {}};
    for (const Handle<Renderer>& renderer : renderers) {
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
