/*
 * Carries one HTTP request through libcurl: `configure` sets up the handle, the callbacks collect
 * headers and body, and `finish` turns the result code into a reply. Header lines fill the reply
 * until a blank line opens the body window, which then decides how much of each piece is kept. The
 * callbacks stop a transfer by returning a short count, whether for an error or because enough has
 * arrived, and `hasAskedBytes_` tells the two apart.
 */
#include "engine/web/web_transfer.h"

#include <curl/curl.h>

#include <cstdlib>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

// Bounds only a body held in memory; one that goes to a sink is not counted.
constexpr std::size_t largestBody = 1 << 30;
constexpr std::size_t mostHeaders = 1000;
constexpr long receiveBufferSize = 256 * 1024;

long millisecondsOf(float seconds) {
    // Rounds up, so 0.0004 seconds becomes 1 ms and not 0, which libcurl takes as no limit for the
    // whole request. Negative times become 0.
    return std::max(ceilToInt(seconds * 1000.0), 0);
}

/// Scripts build URLs from plain texts; blanks and non-ASCII bytes may not go on the wire as they are.
std::string encodedForWire(std::string_view url) {
    // The host part ends at the first "/" or "?" after "//" and is left as it is; without either,
    // nothing is escaped.
    const std::size_t pathAt = std::min(url.find_first_of("/?", url.find("//") + 2), url.size());
    std::string encoded(url.substr(0, pathAt));
    for (const char c : url.substr(pathAt)) {
        // A "%" passes unchanged, so parts that are already escaped are not escaped twice.
        encoded += c > ' ' && c < 0x7F ? std::string(1, c) : escapeUrl({&c, 1});
    }
    return encoded;
}

}  // namespace

WebTransfer::~WebTransfer() {
    // libcurl does not copy this list, so it has to outlive the easy handle.
    curl_slist_free_all(headerList_);
}

WebReply& WebTransfer::reply() {
    if (!done_) {
        throw StateError("the request is not done");
    }
    return reply_;
}

/// No exception may unwind into libcurl; one ends the transfer instead.
template <auto take>
std::size_t WebTransfer::receive(char* data, std::size_t, std::size_t size, void* self) {
    WebTransfer& transfer = *static_cast<WebTransfer*>(self);
    try {
        // Any count other than `size` makes libcurl end the transfer with CURLE_WRITE_ERROR.
        return (transfer.*take)(std::string_view(data, size)) ? size : 0;
    } catch (const std::exception& error) {
        // `finish` keeps a message that is already set, so this text reaches the caller in place
        // of libcurl's.
        transfer.reply_.error = error.what();
        return 0;
    }
}

void WebTransfer::configure(void* easy) {
    WebFields headers = options_.headers;
    if (const std::optional<ByteRange>& range = options_.range) {
        headers.emplace_back("Range", concat("bytes=", range->first, "-", range->last));
    }
    for (const auto& [name, value] : headers) {
        // Line breaks are cut out, so a value cannot start a header line of its own.
        const std::string line = join(splitAtAny(concat(name, ": ", value), "\r\n"), "");
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, encodedForWire(options_.url).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Hollin");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, receiveBufferSize);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millisecondsOf(options_.timeout));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millisecondsOf(options_.connectTimeout));
    // Together with the next option: less than one byte a second for `stallTimeout` seconds ends
    // the transfer as timed out.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(ceilToInt(options_.stallTimeout)));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &receive<&WebTransfer::takeHeaderLine>);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive<&WebTransfer::takeBody>);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (options_.onlyHttp11) {
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    }
    if (const char* trusted = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, trusted);
    }
    if (options_.method == WebOptions::Method::Head) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (options_.method == WebOptions::Method::Post) {
        // The explicit size lets the body hold zero bytes. libcurl keeps only the pointer to the
        // data, which stays valid because `options_` lives as long as the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options_.body.data());
    }
}

bool WebTransfer::takeHeaderLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
        // Each answer of a redirect chain starts over.
        statusLine_ = toValidUtf8(trim(line));
        // In "HTTP/1.1 404 Not Found" the first blank is at 8, so the three characters from 9 give
        // 404. An unreadable status becomes 0.
        reply_.responseCode = tryParseInt(line.substr(line.find(' ') + 1, 3)).value_or(0);
        reply_.headers.clear();
    } else if (colon != std::string_view::npos) {
        reply_.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
    } else {
        // The blank line after the headers. `open` may throw here, which refuses the answer before
        // any of its body is taken.
        window_.open(reply_);
        expected_ = window_.expectedLength();
    }
    return reply_.headers.size() <= mostHeaders;
}

bool WebTransfer::takeBody(std::string_view piece) {
    const ByteView wanted = window_.take(viewOf(piece));
    // Counts what the window lets through, not what came over the network.
    received_ += wanted.size();
    if (options_.sink && !wanted.empty() && !options_.sink(reply_, wanted)) {
        // Returns before `hasAskedBytes_` is updated, so a sink's refusal remains a failure.
        return false;
    }
    if (!options_.sink) {
        if (body_.size() + wanted.size() > largestBody) {
            throw IoError("The answer is too large");
        }
        body_.insert(body_.end(), wanted.begin(), wanted.end());
    }
    hasAskedBytes_ = window_.isFull();
    return !hasAskedBytes_;
}

void WebTransfer::finish(int code) {
    reply_.data = std::move(body_);
    // The write error came from `takeBody` stopping on purpose once the window was full, so it
    // counts as a complete answer. The status still decides: a shortened error page ends as a
    // ProtocolError.
    if (hasAskedBytes_ && code == CURLE_WRITE_ERROR) {
        code = CURLE_OK;
    }
    if (code == CURLE_OK) {
        reply_.result = reply_.responseCode >= 400 ? WebResult::ProtocolError : WebResult::Success;
        reply_.error = reply_.ok() ? "" : statusLine_;
    } else if (reply_.error.empty()) {
        reply_.error = code == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curl_easy_strerror(CURLcode(code));
    }
    // Set last, because other threads may read the reply as soon as they see it.
    done_ = true;
}

void WebTransfer::finishWith(WebReply reply) {
    reply_ = std::move(reply);
    received_ = reply_.data.size();
    done_ = true;
}

}  // namespace hollin
