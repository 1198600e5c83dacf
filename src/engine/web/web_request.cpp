/*
 * Turns request options into a transfer, settles malformed, local and unsupported URLs on the
 * calling thread, and gives the rest to a libcurl loop. The request handle and the loop share the
 * transfer: the loop fills in the reply, and the handle polls until it is done and then reads it.
 * Dropping the handle raises an abort flag that the loop acts on in a later step.
 */
#include "engine/web/web_request.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/web/local_urls.h"
#include "engine/web/transfer_loop.h"
#include "engine/web/web_transfer.h"

namespace hollin {
namespace {

/// Finishes the transfer at once unless it needs the network, and says whether it does.
bool needsNetwork(WebTransfer& transfer) {
    const std::string url = toLower(transfer.options().url);
    // The explicit length matters, as a plain "\0" literal would make an empty view. A NUL would
    // cut the URL short where it is passed on as a C string.
    if (contains(url, std::string_view("\0", 1))) {
        transfer.finishWith({.error = "Malformed URL"});
    } else if (isLocalUrl(url)) {
        transfer.finishWith(answerLocalUrl(transfer.options()));
    } else if (!url.starts_with("http://") && !url.starts_with("https://")) {
        transfer.finishWith({.error = "The URL has no supported scheme"});
    }
    return !transfer.isDone();
}

}  // namespace

std::string WebReply::text() const {
    return toValidUtf8(textOf(data));
}

std::optional<std::string> WebReply::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

ContentRange::ContentRange(const WebReply& head) {
    // "bytes 0-99/1234" splits into "bytes", "0", "99" and "1234", so `first` is 0 and `total`
    // 1234. A missing header gives no parts and leaves both unset.
    const auto parts = splitAtAny(head.header("Content-Range").value_or(""), " -/", EmptyParts::Drop);
    if (parts.size() == 4) {
        first = tryParseInt64(parts[1]);
        total = tryParseInt64(parts[3]);
    }
}

std::optional<std::int64_t> boundForListedSize(std::optional<std::int64_t> listedSize) {
    constexpr std::int64_t leastMargin = 1 << 20;
    if (listedSize.value_or(0) <= 0) {
        return std::nullopt;
    }
    // A listed 4 MiB gives a bound of 5 MiB, and 80 MiB gives 90 MiB; the eighth takes over above
    // 8 MiB.
    return *listedSize + std::max(leastMargin, *listedSize / 8);
}

WebRequest WebRequest::get(std::string url, float timeout) {
    return send({.url = std::move(url), .timeout = timeout});
}

WebRequest WebRequest::head(std::string url, float timeout) {
    return send({.url = std::move(url), .method = WebOptions::Method::Head, .timeout = timeout});
}

WebRequest WebRequest::postForm(std::string url, const WebFields& form, float timeout) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : form) {
        // Both halves are escaped before joining, so a "&" or "=" inside a value cannot be read as
        // a separator.
        pairs.push_back(concat(escapeUrl(key), "=", escapeUrl(value)));
    }
    return send(
        {.url = std::move(url), .method = WebOptions::Method::Post, .body = join(pairs, "&"), .timeout = timeout});
}

WebRequest WebRequest::send(WebOptions options) {
    const auto transfer = std::make_shared<WebTransfer>(std::move(options));
    if (needsNetwork(*transfer)) {
        runOnWebThread(transfer);
    }
    return WebRequest(transfer);
}

WebReply WebRequest::perform(WebOptions options, const Callback<bool()>& shouldStop) {
    WebRequest request(std::make_shared<WebTransfer>(std::move(options)));
    if (needsNetwork(*request.transfer_)) {
        TransferLoop loop;
        loop.add(request.transfer_);
        while (!request.isDone()) {
            if (shouldStop()) {
                // Only sets the flag; the step below then finishes the transfer as aborted, which
                // ends the loop.
                request.transfer_->abort();
            }
            loop.step();
        }
    }
    return request.takeReply();
}

WebRequest& WebRequest::operator=(WebRequest other) noexcept {
    // The previous transfer moves into `other`, whose destructor aborts it.
    transfer_.swap(other.transfer_);
    return *this;
}

WebRequest::~WebRequest() {
    // Null after a move, when another handle owns the transfer.
    if (transfer_) {
        transfer_->abort();
    }
}

bool WebRequest::isDone() const {
    return required(transfer_).isDone();
}

std::int64_t WebRequest::downloadedBytes() const {
    return required(transfer_).receivedBytes();
}

float WebRequest::progress() const {
    // A failed request also counts as 1.
    if (isDone()) {
        return 1;
    }
    const std::int64_t expected = transfer_->expectedBytes();
    return expected > 0 ? static_cast<float>(downloadedBytes()) / static_cast<float>(expected) : 0;
}

const WebReply& WebRequest::reply() const {
    return required(transfer_).reply();
}

WebReply WebRequest::takeReply() {
    // Leaves a default reply behind, so a second call returns a connection error with no text,
    // though the request still counts as done.
    return std::exchange(required(transfer_).reply(), {});
}

}  // namespace hollin
