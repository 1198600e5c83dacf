/*
 * Bends a mesh on the CPU. localBounds computes a pose from the bones' present placements and
 * leaves it in the mutable buffers; paintWith draws from these buffers without posing again. So
 * the bounds must be asked for after bones move and before painting, or the last pose is drawn.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/skin.h"
#include "engine/scene/transform.h"

namespace hollin {

Bounds SkinnedMeshRenderer::localBounds() const {
    const Skin* skin = findSkin();
    if (!skin) {
        return isPresent(sharedMesh) ? sharedMesh->bounds() : Bounds();
    }
    pose(*skin);
    return boundsOf(vertices_);
}

void SkinnedMeshRenderer::paintWith(Painter& painter, const Material& material, int index) {
    if (!isPresent(sharedMesh) || sharedMesh->subMeshCount() == 0) {
        return;
    }
    // An index past the last submesh draws the last one: with 2 submeshes, 5 becomes 1. The check
    // for zero submeshes above keeps this from reaching -1.
    Geometry geometry = sharedMesh->geometry(std::min(index, sharedMesh->subMeshCount() - 1));
    if (findSkin() && !geometry.triangles.empty()) {
        geometry.vertices = vertices_;
        geometry.normals = normals_;
    }
    painter.draw({.geometry = geometry, .material = &material, .placement = &transform().localToWorld()});
}

const Skin* SkinnedMeshRenderer::findSkin() const {
    return isPresent(sharedMesh) ? sharedMesh->skin() : nullptr;
}

void SkinnedMeshRenderer::findBonePlacements(const Skin& skin) const {
    const Matrix4 worldToLocal = transform().worldToLocal();
    bonePlacements_.assign(skin.bindPoses.size(), Matrix4());
    for (int bone = 0; bones && bone < bones.size() && bone < std::ssize(skin.bindPoses); ++bone) {
        if (bones[bone]) {
            // Read from the right: mesh space to bone, bone to world, world to the renderer's
            // space. paintWith then applies localToWorld once.
            bonePlacements_[bone] = worldToLocal * bones[bone]->localToWorld() * skin.bindPoses[bone];
        }
    }
}

void SkinnedMeshRenderer::pose(const Skin& skin) const {
    findBonePlacements(skin);
    // Each pose starts again from the mesh's own data, so poses do not add up.
    vertices_ = sharedMesh->vertexData();
    normals_ = sharedMesh->normals();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Vector3 position;
        Vector3 normal;
        for (const auto& [bone, weight] : skin.vertices[i]) {
            if (weight != 0) {
                position += bonePlacements_[bone].transformPoint(vertices_[i].position) * weight;
                normal += normals_.empty() ? Vector3() : bonePlacements_[bone].transformVector(normals_[i]) * weight;
            }
        }
        // Stored only after the loop, as each influence reads the unposed position.
        vertices_[i].position = position;
        if (!normals_.empty()) {
            normals_[i] = normal;
        }
    }
}

}  // namespace hollin
