#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/web/web_request.h"
#include "support/programs.h"

namespace hollin {

/// The loopback web server of tests/peers/http_peer.py.
class HttpPeer {
public:
    enum class Scheme { Http, Https };

    struct Answer {
        int status = 200;
        std::string body;
        WebFields headers;
        std::string fault;  ///< "cut", "stall", "hang up", "ignore range" or "flood".
    };

    struct Request {
        std::string method;
        std::string target;  ///< The path and the query.
        std::string range;
        std::string body;
    };

    explicit HttpPeer(Scheme scheme = Scheme::Http);

    /// `path` starts with "/".
    std::string url(const std::string& path = "/") const { return base_ + path; }

    /// The self-signed certificate of an HTTPS peer, for SSL_CERT_FILE.
    const std::string& certificatePath() const { return certificatePath_; }

    /// Requests for the path, whatever their query, get these answers in turn, the last one from then on. Any other
    /// path gets 404. Ranges are honoured.
    void answer(const std::string& path, const std::vector<Answer>& answers);
    void serve(const std::string& path, std::string_view body) { answer(path, {{.body = std::string(body)}}); }
    void serve(const std::string& path, ByteView body) { serve(path, textOf(body)); }

    /// The bytes that floods have sent so far.
    std::int64_t flooded();

    /// The requests since the last call.
    std::vector<Request> takeRequests();
    std::vector<std::string> takeTargets();

private:
    PythonPeer peer_;
    std::string base_;
    std::string certificatePath_;
};

}  // namespace hollin
