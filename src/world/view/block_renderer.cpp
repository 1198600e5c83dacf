/*
 * Paints a plane as separate quads, one for each slot of a material that has a texture. A slot's
 * place is worked out in blocks, skipped if it lies off the plane, and then scaled to the plane's
 * own size. The place comes from the window and the core block stored in the material, or else
 * from the slot's texture offset and scale, so the code that fills the materials must write the
 * values that this choice reads.
 */
#include "world/view/block_renderer.h"

#include "base/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

/// Where the plane primitive has this texture coordinate.
Vector3 pointOnPlane(Vector2 uv) {
    // Both axes run backwards: (0, 0) lands at (5, 0, 5) and (1, 1) at (-5, 0, -5). The half turn
    // that map planes get brings (0, 0) to the low x and z.
    return Vector3{0.5f - uv.x, 0, 0.5f - uv.y} * BlockRenderer::planeSide;
}

}  // namespace

// The list is built at the first call and kept, so painting formats no names. Slot 7 gives
// "_Texture07".
PropertyId BlockRenderer::textureOf(int slot) {
    static const std::vector<PropertyId> ids = [] {
        std::vector<PropertyId> all;
        for (int i = 0; i < BlockWindow::mostSlots; ++i) {
            all.emplace_back("_Texture" + formatNumber(i, "00"));
        }
        return all;
    }();
    return ids[checkedIndex(slot, ids.size())];
}

BlockRenderer& BlockRenderer::of(SceneObject& plane) {
    destroyNow(plane.getComponent<MeshRenderer>());
    return *plane.getOrAddComponent<BlockRenderer>();
}

Bounds BlockRenderer::localBounds() const {
    return {{}, {planeSide / 2, 0, planeSide / 2}};
}

BlockRenderer::Place BlockRenderer::placeOf(const Material& material, int slot) const {
    if (!window) {
        return {-material.getTextureOffset(textureOf(slot)), material.getTextureScale(textureOf(slot))};
    }
    static const PropertyId coreX("_CoreX");
    static const PropertyId coreY("_CoreY");
    static const PropertyId row("_Row");
    static const PropertyId column("_Column");
    const BlockCell cell = window->cellOf(slot, {material.getInt(coreX), material.getInt(coreY)});
    const Vector2 grid{material.getFloat(row), material.getFloat(column)};
    // Cells count rows from the top, corners from the bottom: with 8 blocks along z, cell (3, 2)
    // has the corner (3, 5).
    return {{static_cast<float>(cell.x), grid.y - 1 - static_cast<float>(cell.y)}, grid};
}

void BlockRenderer::paintWith(Painter& painter, const Material& material, int /*index*/) {
    for (int slot = 0; slot < BlockWindow::mostSlots; ++slot) {
        const std::shared_ptr<Texture>& texture = material.slot(textureOf(slot)).texture;
        const auto [corner, grid] = placeOf(material, slot);
        // Near the map's edge a part of the window hangs over it, and its cells there have no
        // place on the plane.
        if (!isPresent(texture) || !Rect::between({}, grid).contains(corner)) {
            continue;
        }
        // Neighbours compute their common corners from the same whole numbers, so no gap opens between them.
        std::array<Vertex, 4> quad = quadOf({corner.x, corner.y, 1, 1});
        for (Vertex& vertex : quad) {
            vertex.position = pointOnPlane({vertex.position.x / grid.x, vertex.position.y / grid.y});
        }
        painter.draw({.geometry = {.vertices = quad},
                      .material = &material,
                      .texture = texture.get(),
                      .placement = &transform().localToWorld()});
    }
}

}  // namespace hollin
