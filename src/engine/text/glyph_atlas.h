#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/picture.h"

namespace hollin {

class Texture2D;
struct GlyphPicture;

/// A square texture that glyphs are packed into, on shelves of similar heights.
class GlyphAtlas {
public:
    GlyphAtlas();

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    /// Where the glyph now lies; absent when there is no room.
    std::optional<PixelRect> add(const GlyphPicture& glyph);

    /// Moves to a texture of twice the side, in which every glyph keeps its pixels. False at the largest size.
    bool grow();

private:
    struct Shelf {
        int y;
        int height;
        int filled = 0;
    };

    Shelf* shelfFor(int width, int height);

    std::shared_ptr<Texture2D> texture_;
    std::vector<Shelf> shelves_;
};

}  // namespace hollin
