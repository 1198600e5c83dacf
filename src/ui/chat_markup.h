#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace hollin {

// Chat text comes from other players, so nothing here recurses or reads a stretch of the text twice.
// Places count code points, and a range excludes its end.

/// A text from which the pairs of one kind of tag were taken.
struct StrippedText {
    struct Pair {
        std::string value;  ///< What followed the "=".
        int begin;          ///< What the pair enclosed, in the stripped text.
        int end;
    };

    std::u32string text;
    std::vector<Pair> outermost;  ///< In order. They do not overlap.
    std::vector<int> placeOf;     ///< Where each place of the original went, its end included.
};

/// Takes out every "<name=value>" that has a "</name>". A value holds no white space. Tags pair up as if the text
/// were swept again and again, each sweep joining an opening tag to the very next closing one.
StrippedText stripTags(std::u32string_view text, std::u32string_view name);

struct ColorRun {
    int begin;
    int end;
    std::optional<Color> color;  ///< None for the text's own.
};

/// The stretches between colour tags, in order. They stop at the last tag, or at the first that is no colour or
/// closes nothing.
std::vector<ColorRun> findColorRuns(std::u32string_view text);

}  // namespace hollin
