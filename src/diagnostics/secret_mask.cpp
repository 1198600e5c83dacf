#include "diagnostics/secret_mask.h"

#include <algorithm>
#include <optional>

namespace hollin {
namespace {

constexpr std::string_view secretNames[] = {"access_token", "refresh_token", "secret", "code"};

/// Removes `prefix` from the front of `text`, and says whether it was there.
bool consume(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

bool consumeSecretName(std::string_view& text) {
    return std::ranges::any_of(secretNames, [&](std::string_view name) { return consume(text, name); });
}

bool consumeAfterSpace(std::string_view& text, std::string_view token) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return consume(text, token);
}

std::optional<std::string_view> assignedSecretOf(std::string_view text) {
    if (consumeSecretName(text) && (consume(text, "=") || consume(text, " == "))) {
        return text.substr(0, text.find_first_of("& \"\r\n"));
    }
    return std::nullopt;
}

std::optional<std::string_view> jsonSecretOf(std::string_view text) {
    if (!consumeSecretName(text) || !consume(text, "\"") || !consumeAfterSpace(text, ":") ||
        !consumeAfterSpace(text, "\"")) {
        return std::nullopt;
    }
    std::size_t end = 0;
    while (end < text.size() && text[end] != '"') {
        end += text[end] == '\\' ? 2 : 1;
    }
    return text.substr(0, end);
}

/// The value that belongs to a secret's name at `at`, as a part of `text`.
std::optional<std::string_view> secretNamedAt(std::string_view text, std::size_t at) {
    const char before = at == 0 ? ' ' : text[at - 1];
    if (before == '"') {
        return jsonSecretOf(text.substr(at));
    }
    return before == '?' || before == '&' || before == ' ' ? assignedSecretOf(text.substr(at)) : std::nullopt;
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
