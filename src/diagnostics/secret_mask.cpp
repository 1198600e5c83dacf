#include "diagnostics/secret_mask.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace hollin {
namespace {

struct SecretName {
    std::string_view text;
    /// "code" is a common word: it names no secret at the end of a longer name (err_code) or before a bare ":"
    /// ("error code: 500").
    bool isCommonWord = false;
};

constexpr SecretName secretNames[] = {{"access_token"}, {"refresh_token"}, {"secret"}, {"code", true}};
constexpr std::string_view blanks = " \t";
constexpr std::string_view whiteSpace = " \t\r\n\v\f";
constexpr std::string_view valueEnds = "& \t\r\n\v\f\"',)";

/// "?", "&", a blank and a quotation mark, as a URL writes them.
constexpr std::string_view encodedQuote = "%22";
constexpr std::string_view encodedSeparators[] = {"%3F", "%26", "%20", encodedQuote};

/// "&" and a blank, as a URL writes them; `quoteAt` reads its quotation mark.
constexpr std::string_view encodedBlank = "%20";
constexpr std::string_view encodedValueEnds[] = {"%26", encodedBlank};

bool isWordCharacter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return isDigit(c) || (lower >= 'a' && lower <= 'z') || c == '_';
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

/// Removes `prefix`, in any letter case, from the front of `text`, and says whether it was there.
bool consume(std::string_view& text, std::string_view prefix) {
    const bool isThere = startsWithIgnoringCase(text, prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

/// Skips `characters` and URL-encoded blanks, which a JSON text put into a URL has around its ":".
void skip(std::string_view& text, std::string_view characters) {
    do {
        text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    } while (consume(text, encodedBlank));
}

/// A colon, plain or URL-encoded.
bool consumeColon(std::string_view& text) {
    return consume(text, ":") || consume(text, "%3A");
}

/// The quotation mark that `text` starts with, as a log line may write it: plain, escaped by a backslash (a JSON text
/// inside a logged string) or URL-encoded. Empty where there is none.
std::string_view quoteAt(std::string_view text) {
    if (!text.empty() && isQuote(text.front())) {
        return text.substr(0, 1);
    }
    if (text.size() > 1 && text[0] == '\\' && isQuote(text[1])) {
        return text.substr(0, 2);
    }
    return text.starts_with(encodedQuote) ? text.substr(0, encodedQuote.size()) : std::string_view();
}

/// The plain, escaped or URL-encoded quotation mark that `text` ends with; empty where there is none.
std::string_view quoteBefore(std::string_view text) {
    if (text.ends_with(encodedQuote)) {
        return text.substr(text.size() - encodedQuote.size());
    }
    if (text.empty() || !isQuote(text.back())) {
        return {};
    }
    const bool isEscaped = text.size() > 1 && text[text.size() - 2] == '\\';
    return text.substr(text.size() - (isEscaped ? 2 : 1));
}

/// The length of the character that `text` starts with, inside a value quoted by `quote`. A value between escaped
/// marks is itself escaped once more, so that there "\x" stands for one character.
std::size_t characterLength(std::string_view text, std::string_view quote) {
    const bool isEscaped = quote.size() == 2;
    return isEscaped && text.size() > 1 && text[0] == '\\' && !isLineEnd(text[1]) ? 2 : 1;
}

/// The inside of a quoted value, with `text` starting just after its opening `quote`: up to the same mark, or, when
/// it is not closed, to the end of its line, so that the lines after it survive. A mark after the value's own
/// backslash belongs to the value; a URL-encoded value has no backslashes of its own.
std::string_view insideQuotes(std::string_view text, std::string_view quote) {
    const bool hasEscapes = quote != encodedQuote;
    std::size_t end = 0;
    while (end < text.size() && !isLineEnd(text[end]) && !text.substr(end).starts_with(quote)) {
        const std::size_t length = characterLength(text.substr(end), quote);
        const bool escapesNext = hasEscapes && text[end + length - 1] == '\\';
        end += length;
        if (escapesNext && end < text.size() && !isLineEnd(text[end])) {
            end += characterLength(text.substr(end), quote);
        }
    }
    return text.substr(0, end);
}

bool endsValue(std::string_view text) {
    const auto startsText = [&](std::string_view end) { return text.starts_with(end); };
    return valueEnds.find(text.front()) != std::string_view::npos || !quoteAt(text).empty() ||
           std::ranges::any_of(encodedValueEnds, startsText);
}

/// A value without quotation marks, with `text` starting at it.
std::string_view unquotedValue(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !endsValue(text.substr(end))) {
        ++end;
    }
    return text.substr(0, end);
}

const SecretName* consumeSecretName(std::string_view& text) {
    const auto* name =
        std::ranges::find_if(secretNames, [&](const SecretName& n) { return startsWithIgnoringCase(text, n.text); });
    if (name == std::ranges::end(secretNames)) {
        return nullptr;
    }
    text.remove_prefix(name->text.size());
    return name;
}

/// Whether a word may start after `before`: it ends with no letter, digit or underscore, or with the encoded "?",
/// "&", blank or quotation mark of a URL.
bool endsAWord(std::string_view before) {
    if (before.empty() || !isWordCharacter(before.back())) {
        return true;
    }
    const auto endsBefore = [&](std::string_view separator) { return endsWithIgnoringCase(before, separator); };
    const bool mayBeEncoded = before.size() >= 3 && before[before.size() - 3] == '%';
    return mayBeEncoded && std::ranges::any_of(encodedSeparators, endsBefore);
}

/// The sign between a name and its value, with the blanks around it: "=", "==" or the URL-encoded "=", and after a
/// name that is no common word also a plain or URL-encoded ":".
bool consumeAssignment(std::string_view& text, const SecretName& name) {
    skip(text, blanks);
    const bool isThere =
        consume(text, "==") || consume(text, "=") || consume(text, "%3D") || (!name.isCommonWord && consumeColon(text));
    skip(text, blanks);
    return isThere;
}

/// `name=value` and its kin, with `text` just after the name. A quoted value is masked whole: ending it at its
/// opening quote would mask nothing and leave the secret readable.
std::optional<std::string_view> assignedSecretOf(std::string_view text, const SecretName& name) {
    if (!consumeAssignment(text, name)) {
        return std::nullopt;
    }
    const std::string_view quote = quoteAt(text);
    return quote.empty() ? unquotedValue(text) : insideQuotes(text.substr(quote.size()), quote);
}

/// `"name": "value"` with the key between the marks `keyQuote`, with `text` just after the name.
std::optional<std::string_view> quotedSecretOf(std::string_view text, std::string_view keyQuote) {
    if (keyQuote.empty() || !consume(text, keyQuote)) {
        return std::nullopt;
    }
    skip(text, whiteSpace);
    if (!consumeColon(text)) {
        return std::nullopt;
    }
    skip(text, whiteSpace);
    const std::string_view quote = quoteAt(text);
    if (quote.empty()) {
        return std::nullopt;
    }
    return insideQuotes(text.substr(quote.size()), quote);
}

/// The value that belongs to a secret's name at `at`, as a part of `text`. The word that the name ends starts at
/// `wordStart`; a JSON key's quotation mark stands before it.
std::optional<std::string_view> secretNamedAt(std::string_view text, std::size_t at, std::size_t wordStart) {
    // After "_" a name ends a compound one, such as client_secret, which names a secret too.
    const bool isCompound = at > 0 && text[at - 1] == '_';
    if (!isCompound && !endsAWord(text.substr(0, at))) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(at);
    const SecretName* name = consumeSecretName(rest);
    if (!name || (isCompound && name->isCommonWord)) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> assigned = assignedSecretOf(rest, *name)) {
        return assigned;
    }
    return quotedSecretOf(rest, quoteBefore(text.substr(0, wordStart)));
}

}  // namespace

std::string maskSecrets(std::string_view text) {
    std::string masked;
    std::size_t copied = 0;
    std::size_t wordStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && endsAWord(text.substr(0, at))) {
            wordStart = at;
        }
        if (const std::optional<std::string_view> secret = secretNamedAt(text, at, wordStart)) {
            const std::size_t start = secret->data() - text.data();
            masked.append(text.substr(copied, start - copied)).append("***");
            copied = start + secret->size();
            at = copied;
        }
    }
    return masked.append(text.substr(copied));
}

}  // namespace hollin
