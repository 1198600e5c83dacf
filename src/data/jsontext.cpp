#include "data/jsontext.h"

namespace hollin {
namespace {

/// Escapes are taken in pairs, so that the "n" after an escaped backslash stays a letter.
std::string withRealLineFeeds(std::string_view text) {
    std::string replaced;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.front() == '\\' ? 2 : 1);
        replaced += piece == "\\n" ? "\n" : piece;
        text.remove_prefix(piece.size());
    }
    return replaced;
}

}  // namespace

Any Jsontext::ReadeData(std::string_view text) {
    try {
        return readJson(withRealLineFeeds(text));
    } catch (const FormatError&) {
        return nullptr;
    }
}

}  // namespace hollin
