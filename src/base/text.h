#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Bad UTF-8 and lone surrogates decode to U+FFFD.

namespace hollin {

std::string toValidUtf8(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);
void appendCodePoint(std::string& text, char32_t codePoint);

int utf16Length(std::string_view text);
int codePointCount(std::string_view text);

/// `count` UTF-16 units from `start`. Throws an IndexError when they are not all there.
std::string sliceUtf16(std::string_view text, int start, int count);

/// The longest beginning that has at most `limit` UTF-16 units and splits no character.
std::string cutToUtf16Length(std::string_view text, int limit);

/// A text from outside as an error line quotes it, in double quotes. An error line also goes to the error queue and
/// the log upload, so a text longer than 200 UTF-16 units is cut there and its length follows:
/// "abc..." (1000000 characters).
std::string quotedExcerptOf(std::string_view text);

/// `quotedExcerptOf` without the quotation marks, for a line that gives the value bare: abc... (1000000 characters).
std::string excerptOf(std::string_view text);

/// These change the letters A to Z and leave every other character alone.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix);

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A view of `text` without the white space at its ends, the no-break and ideographic spaces included.
std::string_view trim(std::string_view text);

enum class EmptyParts { Keep, Drop };

/// Splits at every occurrence of the text `separator`.
std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);

/// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> splitAtAny(std::string_view text, std::string_view separators,
                                    EmptyParts empty = EmptyParts::Keep);

std::string join(std::span<const std::string> parts, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Percent-encodes every byte except letters, digits and "-._~".
std::string escapeUrl(std::string_view text);

/// Decodes "%XX"; a "%" that starts no such pair stays.
std::string unescapeUrl(std::string_view text);

/// Two lower-case digits per byte.
std::string toHex(std::span<const std::uint8_t> bytes);

}  // namespace hollin
