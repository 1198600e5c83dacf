/*
 * Describes a rectangle of a texture and converts between its three measures: pixels, units and
 * fractions. Rectangle and border are kept in pixels, while the pivot and the shape are fractions
 * of the rectangle. The shape is shared between clones and is replaced as a whole, not edited, so
 * an override on one sprite leaves the others alone.
 */
#include "engine/render/sprite.h"

#include "base/format.h"

namespace hollin {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!isPresent(texture)) {
        throwAbsent("the sprite's texture");
    }
    const Vector2 size = texture->size();
    // Written as a negated "all is well", so that a NaN, which fails each comparison, is refused
    // too.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.xMax() <= size.x &&
          rect.yMax() <= size.y)) {
        throw ArgumentError(concat("the sprite of ", rect.width, "x", rect.height, " at (", rect.x, ", ", rect.y,
                                   ") leaves its ", size.x, "x", size.y, " texture"));
    }
    if (!(pixelsPerUnit > 0)) {
        throw ArgumentError("a sprite's pixels per unit must be positive");
    }
    const auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::ofWhole(std::shared_ptr<Texture2D> texture, Vector2 pivot) {
    // The texture is passed as a copy of the pointer, because its name is still needed below.
    const std::shared_ptr<Sprite> sprite = create(texture, required(texture, "the texture").area().toRect(), pivot);
    sprite->setName(texture->name());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::clone() const {
    const auto copy = std::make_shared<Sprite>();
    copy->setName(name() + "(Clone)");
    copy->texture_ = texture_;
    copy->shape_ = shape_;
    copy->rect_ = rect_;
    copy->pivot_ = pivot_;
    copy->pixelsPerUnit_ = pixelsPerUnit_;
    copy->border_ = border_;
    return copy;
}

Rect Sprite::outerUv() const {
    return uvOf(rect_);
}

Rect Sprite::innerUv() const {
    // With a 32x32 rectangle at the origin of a 64x64 texture and borders of 8, this gives 8 to 24
    // pixels, or 0.125 to 0.375.
    return uvOf(
        Rect::between(rect_.min() + Vector2{border_.x, border_.y}, rect_.max() - Vector2{border_.z, border_.w}));
}

Bounds Sprite::bounds() const {
    // For 100x50 pixels, a centred pivot and 100 pixels per unit, this runs from (-0.5, -0.25) to
    // (0.5, 0.25).
    return Bounds::between(withZ(-pivot() / pixelsPerUnit_), withZ((rect_.size() - pivot()) / pixelsPerUnit_));
}

const SpriteShape& Sprite::shape() const {
    static const SpriteShape wholeRectangle;
    return shape_ ? *shape_ : wholeRectangle;
}

void Sprite::overrideGeometry(const std::vector<Vector2>& vertices, const std::vector<int>& triangles) {
    const auto corner = [&](std::size_t i) {
        return fractionOf(vertices[checkedIndex(triangles[i], vertices.size())]);
    };
    SpriteShape changed{{}, shape().physicsShape};
    // One or two indices left over after the last whole triple are ignored.
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        changed.mesh.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    // Reached only when each corner was valid, so a bad index leaves the old shape in place.
    shape_ = std::make_shared<SpriteShape>(std::move(changed));
}

void Sprite::overridePhysicsShape(const std::vector<std::vector<Vector2>>& polygons) {
    SpriteShape changed{shape().mesh, polygons};
    std::erase_if(changed.physicsShape, [](const SpriteShape::Polygon& polygon) { return polygon.size() < 3; });
    for (SpriteShape::Polygon& polygon : changed.physicsShape) {
        for (Vector2& point : polygon) {
            point = fractionOf(point);
        }
    }
    shape_ = std::make_shared<SpriteShape>(std::move(changed));
}

Rect Sprite::uvOf(Rect pixels) const {
    // Without a texture there is no size to divide by, so the whole unit square stands in.
    if (!texture_) {
        return {0, 0, 1, 1};
    }
    const Vector2 size = texture_->size();
    return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

}  // namespace hollin
