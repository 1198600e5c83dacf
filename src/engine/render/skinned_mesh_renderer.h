#pragma once

#include "base/matrix.h"
#include "base/sequences.h"
#include "engine/render/geometry.h"
#include "engine/render/renderer.h"

namespace hollin {

class Mesh;
struct Skin;

/// Draws a mesh that bends with its bones, which are other objects. A mesh without a skin, and whatever hangs on a
/// missing bone, moves with the renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    Array<Handle<Transform>> bones = Array<Handle<Transform>>::ofLength(0);  ///< In the order of the mesh's bind poses.
    Handle<Transform> rootBone;

    /// Around the mesh as it is posed now.
    Bounds localBounds() const override;

private:
    void paintWith(Painter& painter, const Material& material, int index) override;

    const Skin* findSkin() const;
    void findBonePlacements(const Skin& skin) const;
    void pose(const Skin& skin) const;

    // In the renderer's own space. A camera asks for the bounds before it paints, which brings these up to date.
    mutable std::vector<Matrix4> bonePlacements_;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<Vector3> normals_;
};

}  // namespace hollin
