#include "diagnostics/secret_mask.h"

#include <algorithm>
#include <optional>

#include "base/text.h"

namespace hollin {
namespace {

constexpr std::string_view secretNames[] = {"access_token", "refresh_token", "secret", "code"};
constexpr std::string_view whiteSpace = " \t\r\n\v\f";
constexpr std::string_view valueEnds = "& \t\r\n\v\f\"',)";

bool isWordCharacter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return isDigit(c) || (lower >= 'a' && lower <= 'z') || c == '_';
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

/// Removes `prefix` from the front of `text`, and says whether it was there.
bool consume(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

bool consumeSecretName(std::string_view& text) {
    return std::ranges::any_of(secretNames, [&](std::string_view name) {
        const bool isThere = text.size() >= name.size() && equalsIgnoringCase(text.substr(0, name.size()), name);
        text.remove_prefix(isThere ? name.size() : 0);
        return isThere;
    });
}

bool consumeAfterSpace(std::string_view& text, std::string_view token) {
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return consume(text, token);
}

/// The inside of a quoted value, with `text` starting at its opening quote; up to the end when it is not closed.
std::string_view insideQuotes(std::string_view text) {
    const char quote = text.front();
    text.remove_prefix(1);
    std::size_t end = 0;
    while (end < text.size() && text[end] != quote) {
        end += text[end] == '\\' ? 2 : 1;
    }
    return text.substr(0, std::min(end, text.size()));
}

/// `name=value` or `name == value`, with `text` starting at the name. A quoted value is masked whole: ending it at
/// its opening quote would mask nothing and leave the secret readable.
std::optional<std::string_view> assignedSecretOf(std::string_view text) {
    if (!consumeSecretName(text) || !(consume(text, "=") || consume(text, " == "))) {
        return std::nullopt;
    }
    if (!text.empty() && isQuote(text.front())) {
        return insideQuotes(text);
    }
    return text.substr(0, text.find_first_of(valueEnds));
}

/// `"name": "value"` with either quotation mark, with `text` starting at the name, just after its opening quote.
std::optional<std::string_view> quotedSecretOf(std::string_view text, char keyQuote) {
    if (!consumeSecretName(text) || !consume(text, std::string_view(&keyQuote, 1)) || !consumeAfterSpace(text, ":")) {
        return std::nullopt;
    }
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    if (text.empty() || !isQuote(text.front())) {
        return std::nullopt;
    }
    return insideQuotes(text);
}

/// The value that belongs to a secret's name at `at`, as a part of `text`.
std::optional<std::string_view> secretNamedAt(std::string_view text, std::size_t at) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (isWordCharacter(before)) {
        return std::nullopt;
    }
    if (const std::optional<std::string_view> assigned = assignedSecretOf(text.substr(at))) {
        return assigned;
    }
    return isQuote(before) ? quotedSecretOf(text.substr(at), before) : std::nullopt;
}

}  // namespace

std::string maskSecrets(std::string_view text) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::optional<std::string_view> secret = secretNamedAt(text, at)) {
            const std::size_t start = secret->data() - text.data();
            masked.append(text.substr(copied, start - copied)).append("***");
            copied = start + secret->size();
            at = copied;
        }
    }
    return masked.append(text.substr(copied));
}

}  // namespace hollin
