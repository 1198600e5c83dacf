/*
 * Turns an image's settings into quads, preferred sizes and answers to hit tests. The work starts
 * from shownSprite(), which gives null when the sprite or its texture is not present, and callers
 * have a fallback for that. populateMesh() fixes area, uv and colour in one patch and hands it to
 * a single builder; isSolidAt() later reads the finished mesh back.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/render/triangle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_meshes.h"

namespace hollin {
namespace {

void addSpriteMesh(VertexHelper& mesh, const ImagePatch& patch, const Sprite& sprite) {
    for (const auto& [a, b, c] : sprite.shape().mesh) {
        // The third corner is given twice, so the quad's second triangle has no area and only a,
        // b, c shows.
        mesh.addQuad({patch.vertexAt(a), patch.vertexAt(b), patch.vertexAt(c), patch.vertexAt(c)});
    }
}

}  // namespace

std::shared_ptr<Sprite> Image::activeSprite() const {
    if (isPresent(overrideSprite_)) {
        return overrideSprite_;
    }
    return isPresent(sprite_) ? sprite_ : nullptr;
}

float Image::pixelsPerUnit() const {
    const Sprite* sprite = shownSprite();
    const Handle<Canvas> owner = canvas();
    // A sprite of 200 pixels per unit on a canvas of 100 gives 2, so 64 pixels cover 32 units.
    return (sprite ? sprite->pixelsPerUnit() : Sprite::usualPixelsPerUnit) /
           (owner ? owner->referencePixelsPerUnit() : Sprite::usualPixelsPerUnit);
}

Texture* Image::mainTexture() const {
    const Sprite* sprite = shownSprite();
    return sprite ? sprite->texture().get() : nullptr;
}

void Image::setNativeSize() {
    if (const Sprite* sprite = shownSprite()) {
        resizeTo(sprite->rect().size() / pixelsPerUnit());
    }
}

void Image::populateMesh(VertexHelper& mesh) {
    const Sprite* sprite = shownSprite();
    const ImagePatch patch{drawnArea(sprite), sprite ? sprite->outerUv() : Rect{0, 0, 1, 1}, Color32::from(color())};
    // Filled comes first because it works without a sprite. Sliced and tiled images without one
    // take the plain quad, so the last branch can dereference it.
    if (type_ == Type::Filled) {
        addFilled(mesh, patch, {fillMethod_, fillOrigin_, fillClockwise_, fillAmount_});
    } else if (type_ == Type::Simple && useSpriteMesh_ && sprite) {
        addSpriteMesh(mesh, patch, *sprite);
    } else if (type_ == Type::Simple || !sprite) {
        mesh.addQuad(quadOf(patch.area, patch.uv, patch.color));
    } else {
        addSliced(mesh, patch, *sprite, {pixelsPerUnit() * multiplier_, type_ == Type::Tiled, fillCenter_});
    }
}

LayoutSizes Image::layoutSizes(Axis axis) {
    const Sprite* sprite = shownSprite();
    if (!sprite) {
        return {0, 0};
    }
    const Vector4 border = sprite->border();
    const bool stretches = type_ == Type::Sliced || type_ == Type::Tiled;
    // Stretchable types ask only for their borders: 10 and 6 pixels at 2 pixels per unit prefer 8.
    const Vector2 pixels = stretches ? Vector2{border.x + border.z, border.y + border.w} : sprite->rect().size();
    return {0, along(pixels, axis) / pixelsPerUnit()};
}

bool Image::isSolidAt(Vector2 localPoint) {
    const Sprite* sprite = shownSprite();
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->texture()->isReadable()) {
        return true;
    }
    // A point outside the mesh has no uv and is not solid.
    const std::optional<Vector2> uv = uvInQuads(localPoint, mesh().vertices());
    return uv && sprite->texture()->getPixelBilinear(uv->x, uv->y).a >= alphaHitTestMinimumThreshold;
}

/// The active sprite, if it can be drawn.
const Sprite* Image::shownSprite() const {
    const std::shared_ptr<Sprite>& sprite = isPresent(overrideSprite_) ? overrideSprite_ : sprite_;
    return isPresent(sprite) && isPresent(sprite->texture()) ? sprite.get() : nullptr;
}

Rect Image::drawnArea(const Sprite* sprite) const {
    const Rect rect = rectTransform().rect();
    if (!preserveAspect_ || !sprite || type_ == Type::Sliced || type_ == Type::Tiled) {
        return rect;
    }
    const Vector2 pixels = sprite->rect().size();
    // 100 by 50 pixels in a 200 by 200 rectangle scale by 2 to 200 by 100; a pivot of 0.5 then
    // leaves 50 of the spare 100 below.
    const Vector2 size = pixels * std::min(rect.width / pixels.x, rect.height / pixels.y);
    const Vector2 corner = rect.min() + scaled(rect.size() - size, rectTransform().pivot());
    return Rect::between(corner, corner + size);
}

}  // namespace hollin
