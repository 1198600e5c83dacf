#pragma once

#include <atomic>

#include "engine/web/body_window.h"
#include "engine/web/web_request.h"

struct curl_slist;

namespace hollin {

/// The state of one request. The transferring thread alone writes it until `isDone`, and never afterwards.
class WebTransfer {
public:
    explicit WebTransfer(WebOptions options) : options_(std::move(options)), window_(options_) {}
    WebTransfer(const WebTransfer&) = delete;
    ~WebTransfer();

    const WebOptions& options() const { return options_; }
    bool isDone() const { return done_; }
    std::int64_t receivedBytes() const { return received_; }
    std::int64_t expectedBytes() const { return expected_; }
    WebReply& reply();

    void abort() { aborted_ = true; }
    bool isAborted() const { return aborted_; }

    /// Sets up a libcurl easy handle to carry this transfer.
    void configure(void* easy);

    /// Ends it with libcurl's result code.
    void finish(int code);
    void finishWith(WebReply reply);

private:
    bool takeHeaderLine(std::string_view line);
    bool takeBody(std::string_view piece);

    template <auto take>
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self);

    WebOptions options_;
    BodyWindow window_;
    bool hasAskedBytes_ = false;  ///< All that the request wants of the body is in, so the rest was not awaited.
    WebReply reply_;
    std::string statusLine_;
    std::vector<std::uint8_t> body_;
    curl_slist* headerList_ = nullptr;
    std::atomic<std::int64_t> received_ = 0;
    std::atomic<std::int64_t> expected_ = 0;
    std::atomic<bool> aborted_ = false;
    std::atomic<bool> done_ = false;
};

}  // namespace hollin
