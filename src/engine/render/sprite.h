#pragma once

#include "engine/render/sprite_shape.h"
#include "engine/render/texture_2d.h"

namespace hollin {

/// A rectangle of a texture, with what is needed to place and slice it.
class Sprite final : public Asset {
public:
    static constexpr float usualPixelsPerUnit = 100;

    /// `rect` is in pixels, `pivot` in fractions of it, and `border` holds the left, bottom, right and top in pixels.
    /// Throws for an absent texture, a rectangle that leaves it, or pixels per unit that are not positive.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = usualPixelsPerUnit, Vector4 border = {});

    /// Over the whole texture, and of its name.
    static std::shared_ptr<Sprite> ofWhole(std::shared_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f});

    /// The same rectangle of the same texture, named with the suffix "(Clone)".
    std::shared_ptr<Sprite> clone() const;

    /// Test it with `isPresent`: the texture may have been destroyed under the sprite.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    Rect rect() const { return rect_; }
    Vector4 border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// In pixels from the rectangle's lower left corner.
    Vector2 pivot() const { return scaled(pivot_, rect_.size()); }
    Vector2 normalizedPivot() const { return pivot_; }

    /// Texture coordinates of the rectangle, and of the part within its border.
    Rect outerUv() const;
    Rect innerUv() const;

    /// In units, around the pivot.
    Bounds bounds() const;

    /// The whole rectangle, until one of the two below changes it.
    const SpriteShape& shape() const;

    /// Both take pixels from the rectangle's lower left corner. The first throws an IndexError for a corner that is no
    /// vertex, and the second leaves out polygons of fewer than three points.
    void overrideGeometry(const std::vector<Vector2>& vertices, const std::vector<int>& triangles);
    void overridePhysicsShape(const std::vector<std::vector<Vector2>>& polygons);

private:
    Rect uvOf(Rect pixels) const;
    Vector2 fractionOf(Vector2 pixel) const { return {pixel.x / rect_.width, pixel.y / rect_.height}; }
    void releasePayload() override { texture_ = nullptr; }

    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<const SpriteShape> shape_;  ///< Shared with its clones.
    Rect rect_;
    Vector2 pivot_;
    Vector4 border_;
    float pixelsPerUnit_ = usualPixelsPerUnit;
};

}  // namespace hollin
