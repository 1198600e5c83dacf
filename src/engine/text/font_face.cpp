/*
 * Measures and rasterises single characters through FreeType. Metrics are scaled from font units
 * without setting the face's size; drawing sets it, loads the outline into the face's glyph slot,
 * styles it there, and copies the pixels out before the next load overwrites them. So drawing
 * changes the face although the method is const.
 */
#include "engine/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/process_wide.h"

namespace hollin {
namespace {

// In 16.16 fixed point: x grows by 0.21875 of the height, so a point 32 pixels above the baseline
// moves 7 pixels right.
constexpr FT_Matrix italicShear{0x10000, 0x3800, 0, 0x10000};

struct FreeTypeLibrary {
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&handle) != 0) {
            throw StateError("the font library cannot be started");
        }
    }

    FT_Library handle = nullptr;
};

/// How much wider a bold glyph is, in 64ths of a pixel.
int boldnessOf(int size, FontStyle style) {
    // Size 48 gives 128, or two pixels. Outline and advance both take it from here, so that they
    // agree.
    return includes(style, FontStyle::Bold) ? size * 64 / 24 : 0;
}

GlyphPicture pictureOf(const FT_GlyphSlotRec& slot) {
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    GlyphPicture picture{width, height, slot.bitmap_left, slot.bitmap_top - height};
    picture.coverage.reserve(static_cast<std::size_t>(width) * height);
    // FreeType's rows run from the top, `pitch` bytes apart, so walking back from the last gives
    // bottom-up order.
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + width);
    }
    return picture;
}

}  // namespace

FontFace::FontFace(const std::string& name, Bytes file) : file_(std::move(file)) {
    FT_Face face = nullptr;
    // FreeType reads from these bytes for as long as the face lives, and does not copy them;
    // `file_` must outlive `face_`.
    if (FT_New_Memory_Face(processWide<FreeTypeLibrary>().handle, file_.data(), file_.size(), 0, &face) == 0) {
        face_.reset(face, FT_Done_Face);
    }
    // A zero here would become the divisor in toPixels.
    if (!face_ || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        throw FormatError(name + ": not a scalable font");
    }
}

bool FontFace::has(char32_t codePoint) const {
    return FT_Get_Char_Index(face_.get(), codePoint) != 0;
}

int FontFace::advance(char32_t codePoint, int size, FontStyle style) const {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), codePoint), FT_LOAD_NO_SCALE, &units);
    return toPixels(units, size) + (boldnessOf(size, style) + 32) / 64;
}

int FontFace::ascent(int size) const {
    return toPixels(face_->ascender, size);
}

int FontFace::descent(int size) const {
    // FreeType counts the descender upwards, so it is negative below the baseline.
    return toPixels(-face_->descender, size);
}

GlyphPicture FontFace::draw(char32_t codePoint, int size, FontStyle style) const {
    const FT_Face face = face_.get();
    // Embedded bitmaps are refused because the styling below needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Char(face, codePoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    const int boldness = boldnessOf(size, style);
    FT_Outline_EmboldenXY(&face->glyph->outline, boldness, boldness / 2);
    if (includes(style, FontStyle::Italic)) {
        FT_Outline_Transform(&face->glyph->outline, &italicShear);
    }
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? pictureOf(*face->glyph) : GlyphPicture();
}

int FontFace::toPixels(long fontUnits, int size) const {
    return roundToInt(static_cast<double>(fontUnits) * size / face_->units_per_EM);
}

}  // namespace hollin
