/*
 * Builds the quads of sliced, tiled and filled images. For slicing, each axis is cut into strips
 * on its own, and crossing the columns with the rows gives the quads. For filling, a bar or a fan
 * is worked out in fractions of the image, and the patch turns each fraction into a position and
 * its matching uv, so a partial fill uncovers the picture and does not squash it.
 */
#include "engine/ui/image_meshes.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace hollin {
namespace {

using FillMethod = Image::FillMethod;

/// Along one axis; beyond this, tiles grow instead.
constexpr int mostTiles = 128;

/// A column or a row of a sliced image.
struct Strip {
    float from;
    float to;
    float uvFrom;
    float uvTo;
    // Lies between the borders; a hollow image leaves out the quads where two such strips cross.
    bool isInner;
};

std::vector<Strip> stripsAlong(Axis axis, Rect area, const Sprite& sprite, ImageSlicing slicing) {
    const Vector4 border = sprite.border() / slicing.pixelsPerUnit;
    const float before = along({border.x, border.y}, axis);
    const float after = along({border.z, border.w}, axis);
    const float room = along(area.size(), axis);
    // Borders of 30 and 10 in a room of 20 shrink by 0.5 to 15 and 5, which leaves nothing between
    // them.
    const float squeeze = before + after > room ? room / (before + after) : 1;
    const float start = along(area.min(), axis) + before * squeeze;
    const float end = along(area.max(), axis) - after * squeeze;
    const float uvStart = along(sprite.innerUv().min(), axis);
    const float uvEnd = along(sprite.innerUv().max(), axis);

    const float ownTile = along(sprite.rect().size(), axis) / slicing.pixelsPerUnit - before - after;
    // A middle of 1280 with tiles of 5 would need 256 of them, so the tile grows to 10. If the
    // borders use up the whole sprite, the middle stretches.
    const float tile = slicing.tiles && ownTile > 0 ? std::max(ownTile, (end - start) / mostTiles) : end - start;
    std::vector<Strip> strips{{along(area.min(), axis), start, along(sprite.outerUv().min(), axis), uvStart, false}};
    // The small margin keeps rounding from adding a sliver at the end. With an empty middle the
    // loop does not run, so the division by tile below never meets 0.
    for (int i = 0; i < mostTiles && start + i * tile < end - 1e-3f; ++i) {
        const float from = start + i * tile;
        const float to = std::min(from + tile, end);
        // The last tile is cut, not squeezed: a remainder of 10 from a tile of 30 shows a third of
        // the inner uv.
        strips.push_back({from, to, uvStart, lerp(uvStart, uvEnd, (to - from) / tile), true});
    }
    strips.push_back({end, along(area.max(), axis), uvEnd, along(sprite.outerUv().max(), axis), false});
    // Removes borders of no width. The negated test also removes strips whose ends are not
    // numbers.
    std::erase_if(strips, [](const Strip& strip) { return !(strip.to > strip.from); });
    return strips;
}

void addBar(VertexHelper& mesh, const ImagePatch& patch, Axis axis, ImageFill fill) {
    // Origin 1 fills from the far end: an amount of 0.25 covers 0.75 to 1.
    const float start = fill.origin == 1 ? 1 - fill.amount : 0;
    const Vector2 low = withComponent({0, 0}, axis, start);
    const Vector2 high = withComponent({1, 1}, axis, start + fill.amount);
    mesh.addQuad(
        {patch.vertexAt(low), patch.vertexAt({low.x, high.y}), patch.vertexAt(high), patch.vertexAt({high.x, low.y})});
}

/// The whole sweep of a radial fill, in fractions of the image. Angles run clockwise from straight up.
struct Fan {
    Vector2 center;
    float firstAngle;
    int quarters;

    /// Where a ray from the centre leaves the image. The corners lie at the odd multiples of 45 degrees.
    Vector2 rimAt(float angle) const {
        const Vector2 direction{std::sin(angle * degreesToRadians), std::cos(angle * degreesToRadians)};
        const Vector2 reach = componentMax(center, Vector2{1, 1} - center);
        // Dividing by the larger component puts the point on the rim. From the centre (0.5, 0) the
        // reach is (0.5, 1), so 45 degrees gives the corner (1, 1).
        return center + scaled(direction, reach) / std::max(std::abs(direction.x), std::abs(direction.y));
    }
};

Fan fanOf(ImageFill fill) {
    constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    // Used as an index below, the origin must lie in 0 to 3.
    const float turn = 90.0f * fill.origin;
    if (fill.method == FillMethod::Radial90) {
        return {corners[fill.origin], turn, 1};
    }
    return fill.method == FillMethod::Radial180 ? Fan{edges[fill.origin], turn - 90, 2}
                                                : Fan{{0.5f, 0.5f}, 180 - turn, 4};
}

void addFan(VertexHelper& mesh, const ImagePatch& patch, ImageFill fill) {
    const Fan fan = fanOf(fill);
    const float whole = 90.0f * fan.quarters;
    // Counter-clockwise fills keep the end of the sweep: a quarter of 360 degrees begins 270 after
    // firstAngle.
    const float first = fan.firstAngle + (fill.clockwise ? 0 : whole * (1 - fill.amount));
    const float last = first + whole * fill.amount;
    for (int quarter = 0; quarter < fan.quarters; ++quarter) {
        const float start = fan.firstAngle + 90.0f * quarter;
        // The offset of 45 is the image's corner, without which the quarter would be cut straight
        // across. When the fill stops at 30, the rim points are 0, 30 and 30, and the quad shrinks
        // to a triangle.
        const auto rim = [&](float offset) { return patch.vertexAt(fan.rimAt(clamp(start + offset, first, last))); };
        if (start < last && start + 90 > first) {
            mesh.addQuad({patch.vertexAt(fan.center), rim(0), rim(45), rim(90)});
        }
    }
}

}  // namespace

void addSliced(VertexHelper& mesh, const ImagePatch& patch, const Sprite& sprite, ImageSlicing slicing) {
    // Without borders all strips are inner, and leaving them out would draw nothing.
    const bool isHollow = !slicing.fillCenter && sprite.border() != Vector4();
    const std::vector<Strip> columns = stripsAlong(Axis::Horizontal, patch.area, sprite, slicing);
    for (const Strip& row : stripsAlong(Axis::Vertical, patch.area, sprite, slicing)) {
        for (const Strip& column : columns) {
            if (!(isHollow && row.isInner && column.isInner)) {
                mesh.addQuad(quadOf(Rect::between({column.from, row.from}, {column.to, row.to}),
                                    Rect::between({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}), patch.color));
            }
        }
    }
}

void addFilled(VertexHelper& mesh, const ImagePatch& patch, ImageFill fill) {
    if (fill.amount <= 0) {
        return;
    }
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        addBar(mesh, patch, fill.method == FillMethod::Horizontal ? Axis::Horizontal : Axis::Vertical, fill);
    } else {
        addFan(mesh, patch, fill);
    }
}

}  // namespace hollin
