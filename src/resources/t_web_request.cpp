#include "resources/t_web_request.h"

#include <climits>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/random.h"

namespace hollin {
namespace {

std::string withRandomParameter(const std::string& url) {
    return concat(url, contains(url, "?") ? "&rnd=" : "?rnd=", Random::range(INT_MIN, INT_MAX));
}

TWebRequest recordOf(const WebReply& reply) {
    const int id = TWebRequest::currentId;
    TWebRequest::currentId = wrappingAdd(id, 1);
    if (reply.ok()) {
        return {.id = id, .successful = true, .data = reply.data};
    }
    return {.id = id, .error = reply.error, .isDone = true};
}

Routine getFirst(std::vector<std::string> urls, std::size_t first, bool refreshGet, TWebRequest& result,
                 BodyCheck check) {
    result.successful = false;
    for (std::size_t index = first; index < urls.size() && !result.successful; ++index) {
        const std::string url = refreshGet ? withRandomParameter(urls[index]) : urls[index];
        Fetched fetched;
        co_await fetch(url, fetched, check);
        result = recordOf(fetched.reply);
    }
}

Routine asText(Routine request, TWebRequest& result) {
    co_await std::move(request);
    if (result.successful) {
        result.text = toValidUtf8(textOf(result.data));
        result.data = nullptr;
    }
}

}  // namespace

Routine TWebRequest::GetBytesAsync(std::string url, bool refreshGet, TWebRequest& result) {
    return getFirst({std::move(url)}, 0, refreshGet, result, nullptr);
}

Routine TWebRequest::GetBytesAsync(std::vector<std::string> urls, int retryCount, bool refreshGet, TWebRequest& result,
                                   BodyCheck check) {
    const std::size_t first = checkedIndex(retryCount, urls.size());
    return getFirst(std::move(urls), first, refreshGet, result, std::move(check));
}

Routine TWebRequest::GetTextAsync(std::string url, bool refreshGet, TWebRequest& result) {
    return asText(GetBytesAsync(std::move(url), refreshGet, result), result);
}

Routine TWebRequest::GetTextAsync(std::vector<std::string> urls, int retryCount, bool refreshGet, TWebRequest& result) {
    return asText(GetBytesAsync(std::move(urls), retryCount, refreshGet, result), result);
}

}  // namespace hollin
