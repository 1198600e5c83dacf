/*
 * Connects a mesh to the object that shows it: the filter holds the mesh and knows whether it may
 * be edited in place, and the renderer finds that filter on its object and hands the mesh's parts
 * to the painter.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace hollin {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Must be worked out before the move empties `mesh`. Giving a filter its own mesh back keeps
    // it owned, so `mesh()` makes no second copy.
    isOwn_ = isOwn_ && mesh == mesh_;
    mesh_ = std::move(mesh);
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!isPresent(mesh_)) {
        setMesh(std::make_shared<Mesh>());
    } else if (!isOwn_) {
        setMesh(mesh_->copy());
    }
    return mesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    isOwn_ = true;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = findMesh();
    return mesh ? mesh->bounds() : Bounds();
}

const Mesh* MeshRenderer::findMesh() const {
    // The filter is looked up on first use and again whenever the handle is empty.
    if (!filter_) {
        filter_ = sceneObject().getComponent<MeshFilter>();
    }
    return filter_ && isPresent(filter_->sharedMesh()) ? filter_->sharedMesh().get() : nullptr;
}

void MeshRenderer::paintWith(Painter& painter, const Material& material, int index) {
    const Mesh* mesh = findMesh();
    if (mesh && mesh->subMeshCount() > 0) {
        // With two parts, index 3 draws part 1. The check for a part above keeps this minimum from
        // becoming -1.
        painter.draw({.geometry = mesh->geometry(std::min(index, mesh->subMeshCount() - 1)),
                      .material = &material,
                      .placement = &transform().localToWorld()});
    }
}

}  // namespace hollin
