/*
 * Packs glyph pictures into one square texture from the bottom up. Each glyph goes onto a shelf of
 * its rounded height that still has room, or onto a new shelf above the last. When nothing fits,
 * adding changes nothing, so a caller can grow the atlas and try again.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture_2d.h"
#include "engine/text/font_face.h"

namespace hollin {
namespace {

constexpr int firstSide = 256;
constexpr int largestSide = 4096;
constexpr int shelfStep = 4;

/// Empty pixels around a glyph, so that filtering takes nothing from its neighbours.
constexpr int margin = 1;

std::shared_ptr<Texture2D> emptyTexture(int side) {
    const auto texture = std::make_shared<Texture2D>(side, side, TextureFormat::Alpha8);
    texture->setName("Font Texture");
    texture->setWrapMode(TextureWrapMode::Clamp);
    return texture;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(emptyTexture(firstSide)) {}

std::optional<PixelRect> GlyphAtlas::add(const GlyphPicture& glyph) {
    Shelf* shelf = shelfFor(glyph.width + 2 * margin, glyph.height + 2 * margin);
    if (!shelf) {
        return std::nullopt;
    }
    // The margin lies on both sides, so a glyph 10 wide takes 12 pixels of the shelf.
    const PixelRect place{shelf->filled + margin, shelf->y + margin, glyph.width, glyph.height};
    shelf->filled += glyph.width + 2 * margin;
    std::vector<Color32> pixels;
    pixels.reserve(glyph.coverage.size());
    for (std::uint8_t coverage : glyph.coverage) {
        pixels.push_back({255, 255, 255, coverage});
    }
    texture_->setPixels32(place, pixels);
    texture_->apply();
    return place;
}

bool GlyphAtlas::grow() {
    if (texture_->width() >= largestSide) {
        return false;
    }
    const std::shared_ptr<Texture2D> larger = emptyTexture(texture_->width() * 2);
    // The old pixels keep their coordinates and the shelves stay as they are, now with room to the
    // right and above. Pixel places remain valid, but texture coordinates as fractions of the side
    // are halved.
    larger->setPixels32(texture_->area(), texture_->pixels().pixels);
    larger->apply();
    texture_ = larger;
    return true;
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    const int side = texture_->width();
    // Rounded up so that similar glyphs share a shelf: 13 becomes 16.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.filled + width <= side) {
            return &shelf;
        }
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    // The pointer leads into the vector, and holds only until another shelf is added.
    return width <= side && y + shelfHeight <= side ? &shelves_.emplace_back(Shelf{y, shelfHeight}) : nullptr;
}

}  // namespace hollin
