/*
 * Converts between UTF-8, UTF-16 and code points, and cuts, compares, splits and escapes text.
 * Unchecked bytes are decoded by takeCodePoint, which takes at least one byte per call, so the
 * loops around it end even on broken input. Code points are written by appendCodePoint, which
 * replaces what UTF-8 cannot hold. Both splitters share splitWith, and replaceAll is a split
 * followed by a join. Letter case, URL escapes and hex work byte by byte.
 */
#include "base/text.h"

#include <utf8cpp/utf8/checked.h>

#include <algorithm>
#include <iterator>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"

namespace hollin {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::string_view whiteSpace[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

/// Takes the first character off `text`, which must not be empty.
char32_t takeCodePoint(std::string_view& text) {
    auto next = text.begin();
    char32_t codePoint = replacementCharacter;
    // No UTF-8 character is longer than four bytes, so checking this window keeps a walk over a
    // long text linear. The window may cut a later character in two, which does not matter: only a
    // fault in the first character counts.
    const auto window = text.substr(0, 4);
    if (utf8::find_invalid(window.begin(), window.end()) != window.begin()) {
        codePoint = utf8::next(next, text.end());
    } else {
        // Only one byte is skipped, so a bad byte between "a" and "b" gives three code points, the
        // middle one U+FFFD.
        ++next;
    }
    text.remove_prefix(next - text.begin());
    return codePoint;
}

int unitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

/// The longest text from outside that an error line quotes whole, in UTF-16 units.
constexpr int longestExcerpt = 200;

std::string excerptBetween(std::string_view text, std::string_view quote) {
    // Counted over the whole text, because the error line states the full length. A text of
    // exactly 200 units is still quoted whole.
    const int length = utf16Length(text);
    if (length <= longestExcerpt) {
        return concat(quote, text, quote);
    }
    return concat(quote, cutToUtf16Length(text, longestExcerpt), "...", quote, " (", length, " characters)");
}

char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // The bytes of multi-byte characters all lie outside ASCII, so they pass unchanged.
        if (c >= fromA && c < fromA + 26) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

/// `find` gives the position of the next separator, each of which is `width` bytes long.
template <class Find>
std::vector<std::string> splitWith(std::string_view text, std::size_t width, EmptyParts empty, Find find) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator counts as not found, which also keeps the loop from standing still;
        // the text is then one part. "a,,b" split at "," gives "a", "", "b", or "a", "b" with
        // Drop. An empty text gives one empty part, or none with Drop.
        const std::size_t end = width == 0 ? std::string_view::npos : find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + width);
    }
}

bool isUnreserved(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || contains("-._~", {&c, 1});
}

}  // namespace

std::string toValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end()) ? std::string(text) : fromCodePoints(toCodePoints(text));
}

std::u16string toUtf16(std::string_view text) {
    // utf8to16 throws on invalid input, so bad bytes must be replaced first.
    const std::string valid = toValidUtf8(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A high surrogate counts only with a low one right after it: 0xD83D 0xDE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600, and ++i steps over the second unit. A lone surrogate goes on
        // to appendCodePoint and becomes U+FFFD.
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        appendCodePoint(text, codePoint);
    }
    return text;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += takeCodePoint(text);
    }
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        appendCodePoint(text, codePoint);
    }
    return text;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    // utf8::append throws on surrogates and on values above 0x10FFFF, so they are replaced before
    // the call.
    const bool valid = codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    utf8::append(valid ? codePoint : replacementCharacter, std::back_inserter(text));
}

int utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += unitsOf(takeCodePoint(text));
    }
    return length;
}

int codePointCount(std::string_view text) {
    return static_cast<int>(toCodePoints(text).size());
}

std::string sliceUtf16(std::string_view text, int start, int count) {
    // `start` and `count` refer to the units after bad bytes became U+FFFD. A slice that cuts a
    // surrogate pair gives U+FFFD for the half it holds.
    const std::u16string units = toUtf16(text);
    checkRange(start, count, units.size());
    return fromUtf16(std::u16string_view(units).substr(start, count));
}

std::string cutToUtf16Length(std::string_view text, int limit) {
    std::string result;
    while (!text.empty()) {
        const char32_t codePoint = takeCodePoint(text);
        // With a limit of 2, "a" leaves 1, and a character of two units no longer fits. The loop
        // then ends instead of trying later, shorter characters. A limit of zero or less gives an
        // empty text.
        if (limit < unitsOf(codePoint)) {
            break;
        }
        limit -= unitsOf(codePoint);
        appendCodePoint(result, codePoint);
    }
    return result;
}

std::string quotedExcerptOf(std::string_view text) {
    return excerptBetween(text, "\"");
}

std::string excerptOf(std::string_view text) {
    return excerptBetween(text, "");
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

// These compare in place, for the secret mask looks for names at every character of every log line.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerLetter, lowerLetter);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // The size test must come first: with a longer suffix the subtraction would wrap around and
    // substr would throw.
    return text.size() >= suffix.size() && equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trim(std::string_view text) {
    // A pass strips each kind of space at most once per end, so passes repeat until one changes
    // nothing: " \t x" loses the space and the tab in the first, the other space in the second.
    // The result points into the caller's text and must not outlive it.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : whiteSpace) {
            text.remove_prefix(text.starts_with(space) ? space.size() : 0);
            text.remove_suffix(text.ends_with(space) ? space.size() : 0);
        }
    }
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty) {
    return splitWith(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> splitAtAny(std::string_view text, std::string_view separators, EmptyParts empty) {
    // The width of 1 is why the separators must be ASCII: a match is a single byte.
    return splitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The first part is known by its address, not its content, so later parts that are empty
        // or equal to it still get their separator.
        text += &part == parts.data() ? "" : separator;
        text += part;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba". An empty
    // `from` leaves the text as it is.
    return join(split(text, from), to);
}

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Each byte is escaped by itself, so "é" becomes "%C3%A9". toHex writes lower case, hence
        // toUpper.
        escaped += isUnreserved(c) ? std::string(1, c) : "%" + toUpper(toHex({&byte, 1}));
    }
    return escaped;
}

std::string unescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Two characters must follow, so the "%" of "100%" stays. Decoded bytes are not read
        // again: "%2541" gives "%41". The result can be invalid UTF-8, as "%FF" shows.
        const bool startsPair = text[at] == '%' && at + 2 < text.size();
        if (const auto byte = startsPair ? tryParseHex(text.substr(at + 1, 2)) : std::nullopt) {
            plain += static_cast<char>(*byte);
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The high half comes first, and small values keep their zero: 10 gives "0a".
        text += hexDigits[byte >> 4];
        text += hexDigits[byte & 15];
    }
    return text;
}

}  // namespace hollin
