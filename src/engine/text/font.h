#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "base/event.h"
#include "engine/scene/object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_style.h"

namespace hollin {

class FontFace;
class Material;

struct CharacterInfo {
    int advance = 0;
    Rect area;  ///< In pixels from the pen on the baseline.
    Rect uv;
};

/// A typeface whose glyphs are drawn into an atlas as they are needed. Characters that it lacks come from the built-in
/// font. Sizes are in pixels, and are held to 1..largestSize.
class Font final : public Asset {
public:
    static constexpr int largestSize = 500;

    /// Takes a TrueType or OpenType file. Throws a FormatError that names `name` for anything else.
    Font(std::string name, Bytes file);

    /// Latin and Chinese. Throws an IoError when the system does not have it.
    static const std::shared_ptr<Font>& builtIn();

    /// `chosen`, or the built-in font when that is absent.
    static const std::shared_ptr<Font>& orBuiltIn(const std::shared_ptr<Font>& chosen);

    /// Raised when a font has moved to another texture, since the old one was full.
    static Event<std::shared_ptr<Font>>& textureRebuilt();

    /// A texture that was left keeps its glyphs, so what was built on it stays right for as long as it holds it.
    const std::shared_ptr<Texture2D>& texture() const { return atlas_.texture(); }
    int atlasVersion() const { return atlasVersion_; }

    /// Its main texture is the font's.
    const std::shared_ptr<Material>& material();

    /// These three draw nothing into the atlas.
    int advance(char32_t codePoint, int size, FontStyle style = FontStyle::Normal) const;
    int ascent(int size) const;
    int lineHeight(int size) const;

    /// Both draw what is not in the atlas yet.
    CharacterInfo characterInfo(char32_t codePoint, int size, FontStyle style = FontStyle::Normal);
    void requestCharacters(std::string_view text, int size, FontStyle style = FontStyle::Normal);

private:
    struct Glyph {
        PixelRect place;
        Rect area;
        int advance;
    };

    const FontFace& faceFor(char32_t codePoint) const;
    Glyph draw(char32_t codePoint, int size, FontStyle style);
    PixelRect pack(const GlyphPicture& picture);
    void startNewAtlas();

    std::shared_ptr<const FontFace> face_;
    GlyphAtlas atlas_;
    int atlasVersion_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::shared_ptr<Material> material_;
};

}  // namespace hollin
