/*
 * Rewrites the content of the Text on the same object in two independent ways. One component swaps
 * spaces when the text announces dirty vertices; the other compares the text on each update and
 * writes its alpha into the colour tags.
 */
#include "ui/text_fixers.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

constexpr std::string_view colorOpening = "<color=#";

std::string withAlphaInTags(std::string_view text, std::string_view alphaCode) {
    std::vector<std::string> pieces = split(text, colorOpening);
    for (std::string& piece : pieces) {
        const std::size_t digits = piece.find_first_not_of("0123456789abcdefABCDEF");
        // "ff0000>Hi" has 6 leading hex digits, so the alpha is inserted after them; "ff000080>Hi"
        // has 8, so the last two are replaced. Hex digits alone give npos, which fails both tests
        // before the index is used.
        if ((digits == 6 || digits == 8) && piece[digits] == '>') {
            piece.replace(6, digits - 6, alphaCode);
        }
    }
    return join(pieces, colorOpening);
}

}  // namespace

void BreakTextSpace::onCreate() {
    text = sceneObject().getComponent<Text>();
    text->verticesDirtied.add(Action::bind<&BreakTextSpace::replaceSpaces>(this));
    // The text may have been enabled, and have announced what it was authored with, just before this.
    replaceSpaces();
}

void BreakTextSpace::replaceSpaces() {
    text->setText(replaceAll(text->text(), " ", no_break_space));
}

void RichTextColorChange::onStart() {
    text = sceneObject().getComponent<Text>();
}

void RichTextColorChange::onUpdate() {
    if (!text || text->text().empty() || text->text() == richColorStr) {
        return;
    }
    // Stored before the rewrite, so the next update sees the changed text once more, and then
    // settles.
    richColorStr = text->text();
    if (richColorStr.starts_with(colorOpening)) {
        // An alpha of 0.5 gives 127.5, which rounds up to 128 and is written as "80".
        text->setText(withAlphaInTags(richColorStr, formatNumber(ceilToInt(text->color().a * 255) & 0xFF, "X2")));
    }
}

}  // namespace hollin
