#pragma once

#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/text/text_style.h"

namespace hollin {

struct CharacterLook {
    int size = 14;
    FontStyle style = FontStyle::Normal;
    Color32 color;
};

struct StyledCharacter {
    char32_t codePoint;
    int sourceIndex;  ///< In code points, tags and line breaks included.
    CharacterLook look;
};

/// The characters of `text`, without carriage returns. With `readTags`, <b>, <i>, <size=N> and <color=C> and their
/// closing tags are taken out and applied; anything else in angle brackets is ordinary text. A tag that is never closed
/// holds to the end. A colour tag keeps the transparency of `plain`, so that a text fades as a whole.
std::vector<StyledCharacter> styleCharacters(std::string_view text, CharacterLook plain, bool readTags);

}  // namespace hollin
