#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "world/view/block_window.h"

namespace hollin {

/// Draws the textures "_Texture00" to "_Texture31" of its materials on the plane primitive, each once, on its own
/// block. It takes the place of the mesh renderer: a device need have only 16 samplers, and a quad for each block also
/// spares every pixel the search for its texture.
class BlockRenderer final : public Renderer {
public:
    /// The plane primitive's side, before it is scaled.
    static constexpr float planeSide = 10;

    static PropertyId textureOf(int slot);

    /// The one of a plane primitive, which replaces its mesh renderer.
    static BlockRenderer& of(SceneObject& plane);

    Bounds localBounds() const override;

    /// With a window, a slot's block follows from "_CoreX", "_CoreY", "_Row" and "_Column". Without one, it follows
    /// from the scale and the offset of the slot's texture.
    std::optional<BlockWindow> window;

private:
    /// In blocks: a block's lower left corner, and the size of the whole plane.
    struct Place {
        Vector2 corner;
        Vector2 grid;
    };

    Place placeOf(const Material& material, int slot) const;
    void paintWith(Painter& painter, const Material& material, int index) override;
};

}  // namespace hollin
