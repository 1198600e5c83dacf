/*
 * Fetches a body over a list of URLs, one attempt after another, and leaves the outcome in the
 * caller's Fetched.
 */
#include "resources/fetch.h"

namespace hollin {

std::vector<std::string> mirroredUrls(const std::string& primary, const std::string& secondary,
                                      const std::string& path) {
    // With an empty secondary the list holds the same URL twice, so the second attempt is a plain
    // retry.
    return {primary + path, (secondary.empty() ? primary : secondary) + path};
}

Routine fetch(std::string url, Fetched& fetched, BodyCheck check, std::optional<std::int64_t> expectedSize) {
    WebRequest request = WebRequest::send({.url = url, .expectedSize = expectedSize, .keepsErrorBody = false});
    co_await request;
    // The request was given a copy, so the string can be moved now.
    fetched.url = std::move(url);
    fetched.reply = request.takeReply();
    try {
        if (fetched.ok()) {
            check(fetched.reply.data);
        }
    } catch (const std::exception& error) {
        // Rewriting the result makes ok() false, which sends fetchFirst on to the next URL.
        fetched.reply.result = WebResult::ProtocolError;
        fetched.reply.error = error.what();
    }
}

Routine fetchFirst(std::vector<std::string> urls, Fetched& fetched, BodyCheck check,
                   std::optional<std::int64_t> expectedSize) {
    for (const std::string& url : urls) {
        co_await fetch(url, fetched, check, expectedSize);
        if (fetched.ok()) {
            co_return;
        }
    }
}

}  // namespace hollin
