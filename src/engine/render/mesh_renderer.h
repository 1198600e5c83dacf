#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace hollin {

/// Holds the mesh of its object, for the mesh renderer and for colliders.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

    /// The filter's own mesh: a shared one is first replaced by a copy, and an absent one by an empty mesh.
    const std::shared_ptr<Mesh>& mesh();
    void setMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool isOwn_ = false;
};

/// Draws the mesh of its object's filter. Materials beyond the mesh's parts draw the last part again.
class MeshRenderer final : public Renderer {
public:
    Bounds localBounds() const override;

private:
    const Mesh* findMesh() const;
    void paintWith(Painter& painter, const Material& material, int index) override;

    mutable Handle<MeshFilter> filter_;
};

}  // namespace hollin
