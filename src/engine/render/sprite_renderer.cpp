/*
 * Turns a sprite into quads around its pivot and hands them to the painter. unflippedRect gives
 * the place in units for both the bounds and the painting, and flipFactors mirrors it afterwards,
 * so the two stay in agreement. In sliced mode the rectangle is cut into nine cells, whose corners
 * keep their size while the rest stretches.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

using Cuts = std::array<float, 4>;

/// The edges of three slices along one axis. Borders that do not fit shrink alike.
Cuts cutsOf(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 1 and 3 on a length of 1 shrink by 0.25, and both inner cuts fall on 0.25. The
    // test for positive borders prevents a division by zero when the length is negative.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

std::array<Vertex, 36> nineSlices(const Sprite& sprite, Rect place) {
    const Vector4 border = sprite.border() / sprite.pixelsPerUnit();
    const Rect outer = sprite.outerUv();
    const Rect inner = sprite.innerUv();
    const Cuts x = cutsOf(place.x, place.width, border.x, border.z);
    const Cuts y = cutsOf(place.y, place.height, border.y, border.w);
    // The texture cuts do not shrink with the borders, so a squeezed corner still shows its whole
    // part of the texture.
    const Cuts u{outer.x, inner.x, inner.xMax(), outer.xMax()};
    const Cuts v{outer.y, inner.y, inner.yMax(), outer.yMax()};
    std::array<Vertex, 36> vertices;
    auto next = vertices.begin();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Cuts& across, const Cuts& up) {
                return Rect::between({across[column], up[row]}, {across[column + 1], up[row + 1]});
            };
            next = std::ranges::copy(quadOf(cell(x, y), cell(u, v)), next).out;
        }
    }
    return vertices;
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
    setSharedMaterial(Material::spriteDefault());
}

Vector2 SpriteRenderer::size() const {
    // Without a sprite or a chosen size, the answer is one unit each way.
    return chosenSize.value_or(isPresent(sprite) ? sprite->bounds().size().xy() : Vector2{1, 1});
}

Bounds SpriteRenderer::localBounds() const {
    if (!isPresent(sprite)) {
        return {};
    }
    const Rect rect = unflippedRect();
    // Flipping mirrors around the pivot, so the centre moves: a span of 0 to 2 is centred on 1,
    // and on -1 when flipped. The extents stay positive even for a negative chosen size.
    return {scaled(withZ(rect.center()), flipFactors()), {std::abs(rect.width) / 2, std::abs(rect.height) / 2, 0}};
}

// Needs a present sprite, which both callers check first. A 2x1 sprite with the pivot (0.5, 0)
// starts at (-1, 0).
Rect SpriteRenderer::unflippedRect() const {
    const Vector2 shown = drawMode == SpriteDrawMode::Sliced ? size() : sprite->rect().size() / sprite->pixelsPerUnit();
    const Vector2 corner = -scaled(shown, sprite->normalizedPivot());
    return {corner.x, corner.y, shown.x, shown.y};
}

Vector3 SpriteRenderer::flipFactors() const {
    return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1};
}

void SpriteRenderer::paintWith(Painter& painter, const Material& material, int /*index*/) {
    if (!isPresent(sprite) || !isPresent(sprite->texture())) {
        return;
    }
    Matrix4 placement = transform().localToWorld();
    // Negating the x and y axes leaves the translation alone, so the pivot stays where it is.
    placement.columns[0] *= flipFactors().x;
    placement.columns[1] *= flipFactors().y;
    const auto draw = [&](std::span<const Vertex> vertices) {
        painter.draw({{vertices}, &material, sprite->texture().get(), &placement, color});
    };
    if (drawMode == SpriteDrawMode::Sliced) {
        draw(nineSlices(*sprite, unflippedRect()));
    } else {
        draw(quadOf(unflippedRect(), sprite->outerUv()));
    }
}

}  // namespace hollin
