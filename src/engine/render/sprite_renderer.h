#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace hollin {

enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite in the world, in its object's x-y plane with the pivot at the origin.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    /// The size in units of a sliced sprite, whose border keeps its width. Until it is set, the sprite's own size.
    Vector2 size() const;
    void setSize(Vector2 size) { chosenSize = size; }
    std::optional<Vector2> chosenSize;

    Bounds localBounds() const override;

private:
    Rect unflippedRect() const;
    Vector3 flipFactors() const;
    void paintWith(Painter& painter, const Material& material, int index) override;
};

}  // namespace hollin
