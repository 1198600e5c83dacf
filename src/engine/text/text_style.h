/*
 * Defines the choices for styling, anchoring and wrapping text, with helpers that compute from
 * their numeric values.
 */
#pragma once

#include "base/vectors.h"

namespace hollin {

// The order makes these bit flags: Bold is 1, Italic 2, and both together 3.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool includes(FontStyle style, FontStyle part) {
    return (style | part) == style;
}

// Three to a row, which `fractionsOf` relies on: LowerCenter is 7, so column 1 and row 2, which
// gives {0.5, 1}.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0, 0.5 or 1 on each axis, counted from the left and from the top.
constexpr Vector2 fractionsOf(TextAnchor anchor) {
    const int number = clamp(static_cast<int>(anchor), 0, 8);
    return {number % 3 * 0.5f, number / 3 * 0.5f};
}

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

}  // namespace hollin
