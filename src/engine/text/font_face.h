#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/text/text_style.h"

struct FT_FaceRec_;

namespace hollin {

/// How much of each pixel a glyph covers, row by row from the bottom.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    int left = 0;    ///< From the pen.
    int bottom = 0;  ///< From the baseline, upwards.
    std::vector<std::uint8_t> coverage;
};

/// The outlines of one font file. Sizes are in pixels. Bold and italic are made from the regular outlines.
class FontFace {
public:
    /// Throws a FormatError that names `name` when the bytes are no scalable font.
    FontFace(const std::string& name, Bytes file);

    bool has(char32_t codePoint) const;
    int advance(char32_t codePoint, int size, FontStyle style) const;

    /// Both positive: the room that a line needs above and below its baseline.
    int ascent(int size) const;
    int descent(int size) const;

    /// Empty for a blank and for an outline that is damaged.
    GlyphPicture draw(char32_t codePoint, int size, FontStyle style) const;

private:
    int toPixels(long fontUnits, int size) const;

    Bytes file_;
    std::shared_ptr<FT_FaceRec_> face_;
};

}  // namespace hollin
