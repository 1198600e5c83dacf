#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/callback.h"

namespace hollin {

using WebFields = std::vector<std::pair<std::string, std::string>>;

enum class WebResult {
    Success,
    ConnectionError,  ///< No whole answer: refused, timed out, cut short, untrusted, or a URL that cannot be served.
    ProtocolError,    ///< An answer with a status of 400 or above; a missing local file counts as 404.
};

struct WebReply {
    WebResult result = WebResult::ConnectionError;
    int responseCode = 0;
    std::string error;  ///< Empty on success. It never holds the URL, which may carry secrets.
    WebFields headers;
    Bytes data = Bytes::ofLength(0);

    bool ok() const { return result == WebResult::Success; }

    /// The body as valid UTF-8.
    std::string text() const;

    /// By its name in any letter case.
    std::optional<std::string> header(std::string_view name) const;
};

/// Bytes of a resource, both ends included.
struct ByteRange {
    std::int64_t first = 0;
    std::int64_t last = 0;

    std::int64_t length() const { return last - first + 1; }
};

/// What the "Content-Range" header of a partial answer says, "bytes FIRST-LAST/TOTAL". A part that the header lacks,
/// or gives as "*", is unset.
struct ContentRange {
    explicit ContentRange(const WebReply& head);

    std::optional<std::int64_t> first;
    std::optional<std::int64_t> total;
};

struct WebOptions {
    enum class Method { Get, Head, Post };

    std::string url;  ///< "http://", "https://", "file://" or "jar:file://package!/entry".
    Method method = Method::Get;
    WebFields headers;
    std::string body;
    float timeout = 0;  ///< Wall-clock seconds for the whole request; 0 for no limit.
    float connectTimeout = 30;
    float stallTimeout = 60;
    bool onlyHttp11 = false;

    /// Asks for these bytes alone. A server may answer 206 with them, or 200 with the whole resource: the body then
    /// keeps only these bytes, fewer where the resource ends first, and the transfer ends once they have arrived.
    std::optional<ByteRange> range;

    /// The most bytes that the body of a successful answer may hold, where the caller knows the size beforehand. An
    /// answer that declares more is refused before its body, and a body that grows past it ends the transfer; both
    /// fail as connection errors whose message names the size.
    std::optional<std::int64_t> expectedSize;

    /// Whether the body of an error answer (status 400 and above) is worth holding. The client's own downloads report
    /// such an answer by its status line alone, so they keep at most a few KiB of its page and end the transfer
    /// there, however long the page is; the failure is the same. A script's own request keeps the page whole.
    bool keepsErrorBody = true;

    /// When set, this takes the body of an HTTP answer piece by piece in place of `WebReply::data`, on the thread that
    /// makes the transfer. `head` has the status and the headers. Answering false aborts the transfer.
    Callback<bool(const WebReply& head, ByteView piece)> sink;
};

/// What bounds a body whose size a list gives. A publishing tool may count a file's size a little otherwise, and the
/// size serves for progress, while what a download stores is judged otherwise (by the file's MD5 where the list gives
/// one), so the bound leaves a margin: the larger of 1 MiB and an eighth of the size. No size, or one of 0 or less,
/// bounds nothing.
std::optional<std::int64_t> boundForListedSize(std::optional<std::int64_t> listedSize);

class WebTransfer;

/// A request in flight; a routine waits for it with `co_await`. Releasing it aborts the transfer.
///
/// Certificates are checked, against the file that SSL_CERT_FILE names if it is set. Redirects are followed to http
/// and https only.
class WebRequest {
public:
    static WebRequest get(std::string url, float timeout = 0);
    static WebRequest head(std::string url, float timeout = 0);
    static WebRequest postForm(std::string url, const WebFields& form, float timeout = 0);
    static WebRequest send(WebOptions options);

    /// Makes the request on the calling thread, which should not be the main one. `shouldStop` is asked many times a
    /// second; true aborts the transfer.
    static WebReply perform(WebOptions options, const Callback<bool()>& shouldStop);

    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest other) noexcept;
    ~WebRequest();

    bool isDone() const;
    std::int64_t downloadedBytes() const;

    /// From 0 to 1; 0 while the length is unknown.
    float progress() const;

    /// Both throw a StateError until the request is done.
    const WebReply& reply() const;
    WebReply takeReply();

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace hollin
