#include "engine/text/font.h"

#include "base/files.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/text/font_face.h"

namespace hollin {
namespace {

constexpr const char* builtInFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int spacesPerTab = 4;

struct SharedFonts {
    std::shared_ptr<Font> builtIn;
    Event<std::shared_ptr<Font>> textureRebuilt;
};

int heldSize(int size) {
    return clamp(size, 1, Font::largestSize);
}

bool isControl(char32_t codePoint) {
    return codePoint < ' ' || codePoint == U'\u200B' || codePoint == U'\uFEFF';
}

}  // namespace

Font::Font(std::string name, Bytes file) : face_(std::make_shared<FontFace>(name, std::move(file))) {
    setName(std::move(name));
}

const std::shared_ptr<Font>& Font::builtIn() {
    std::shared_ptr<Font>& font = processWide<SharedFonts>().builtIn;
    if (!isPresent(font)) {
        font = std::make_shared<Font>("Default", readFile(builtInFile));
    }
    return font;
}

const std::shared_ptr<Font>& Font::orBuiltIn(const std::shared_ptr<Font>& chosen) {
    return isPresent(chosen) ? chosen : builtIn();
}

Event<std::shared_ptr<Font>>& Font::textureRebuilt() {
    return processWide<SharedFonts>().textureRebuilt;
}

const std::shared_ptr<Material>& Font::material() {
    if (!isPresent(material_)) {
        material_ = Material::spriteDefault()->copy();
        material_->setName("Font Material");
        material_->setMainTexture(texture());
    }
    return material_;
}

int Font::advance(char32_t codePoint, int size, FontStyle style) const {
    if (codePoint == '\t') {
        return spacesPerTab * advance(' ', size, style);
    }
    return isControl(codePoint) ? 0 : faceFor(codePoint).advance(codePoint, heldSize(size), style);
}

int Font::ascent(int size) const {
    return face_->ascent(heldSize(size));
}

int Font::lineHeight(int size) const {
    return ascent(size) + face_->descent(heldSize(size));
}

CharacterInfo Font::characterInfo(char32_t codePoint, int size, FontStyle style) {
    const int version = atlasVersion_;
    if (!isPresent(texture()) || !texture()->isReadable()) {
        startNewAtlas();
    }
    const std::uint64_t key = std::uint64_t{codePoint} << 32 | heldSize(size) << 2 | (static_cast<int>(style) & 3);
    const auto known = glyphs_.find(key);
    const Glyph glyph = known != glyphs_.end() ? known->second : draw(codePoint, heldSize(size), style);
    glyphs_.try_emplace(key, glyph);
    if (atlasVersion_ != version) {
        material()->setMainTexture(texture());
        raiseGuarded(textureRebuilt(), sharedOf(*this));
    }
    const Rect place = glyph.place.toRect();
    const float side = texture()->size().x;
    return {glyph.advance, glyph.area, Rect::between(place.min() / side, place.max() / side)};
}

void Font::requestCharacters(std::string_view text, int size, FontStyle style) {
    for (char32_t codePoint : toCodePoints(text)) {
        characterInfo(codePoint, size, style);
    }
}

const FontFace& Font::faceFor(char32_t codePoint) const {
    return face_->has(codePoint) ? *face_ : *builtIn()->face_;
}

Font::Glyph Font::draw(char32_t codePoint, int size, FontStyle style) {
    Glyph glyph{{}, {}, advance(codePoint, size, style)};
    if (isControl(codePoint)) {
        return glyph;
    }
    const GlyphPicture picture = faceFor(codePoint).draw(codePoint, size, style);
    if (!picture.coverage.empty()) {
        glyph.place = pack(picture);
        glyph.area = PixelRect{picture.left, picture.bottom, glyph.place.width, glyph.place.height}.toRect();
    }
    return glyph;
}

/// Empty for a glyph that not even the largest atlas holds.
PixelRect Font::pack(const GlyphPicture& picture) {
    for (bool isNew = false;;) {
        if (const std::optional<PixelRect> place = atlas_.add(picture)) {
            return *place;
        }
        if (atlas_.grow()) {
            ++atlasVersion_;
        } else if (std::exchange(isNew, true)) {
            return {};
        } else {
            startNewAtlas();
        }
    }
}

void Font::startNewAtlas() {
    atlas_ = GlyphAtlas();
    glyphs_.clear();
    ++atlasVersion_;
}

}  // namespace hollin
