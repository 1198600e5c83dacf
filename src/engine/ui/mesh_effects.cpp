/*
 * Adds shifted, tinted copies of a graphic's vertices to its mesh, and asks for a new mesh
 * whenever an effect is switched on, switched off or changed. Shadow and outline share the copying
 * and differ only in their offsets.
 */
#include "engine/ui/mesh_effects.h"

#include "engine/ui/graphic.h"

namespace hollin {
namespace {

/// Each outline makes a mesh five times as large, so stacked ones must stop somewhere.
constexpr std::size_t mostVertices = 1'000'000;

}  // namespace

Handle<Graphic> MeshEffect::graphic() const {
    return sceneObject().getComponent<Graphic>();
}

void MeshEffect::onEnable() {
    UIComponent::onEnable();
    onPropertyChanged();
}

void MeshEffect::onDisable() {
    UIComponent::onDisable();
    onPropertyChanged();
}

void MeshEffect::onPropertyChanged() {
    if (const Handle<Graphic> target = graphic()) {
        target->setVerticesDirty();
    }
}

void Shadow::addCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const {
    std::vector<Vertex>& vertices = mesh.vertices();
    // A mesh that would need too many copies stays as it is. An outline still works on 250,000
    // vertices, which make exactly 1,000,000 copies.
    if (vertices.size() * offsets.size() > mostVertices) {
        return;
    }
    std::vector<Vertex> copies;
    copies.reserve(vertices.size() * offsets.size());
    for (Vector2 offset : offsets) {
        for (const Vertex& vertex : vertices) {
            // A shadow alpha of 0.5 over a vertex alpha of 0.4 gives 0.2.
            const float alpha = color_.a * (useGraphicAlpha_ ? vertex.color.toColor().a : 1);
            copies.push_back({vertex.position + withZ(offset), vertex.uv, Color32::from(color_.withAlpha(alpha))});
        }
    }
    // Copies go in front because what comes first in the mesh is drawn first and so lies behind.
    vertices.insert(vertices.begin(), copies.begin(), copies.end());
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    const auto [x, y] = effectDistance();
    const Vector2 offsets[] = {{x, y}, {x, -y}, {-x, y}, {-x, -y}};
    addCopies(mesh, offsets);
}

}  // namespace hollin
