/*
 * Runs TCP connections on asio. An AsioLink is one connection, either opened outward through start
 * or handed over by AsioServer through adopt; both ways meet in beginTraffic. The link's send,
 * resumeReceiving and close just post work to the network thread, where sockets, queues and flags
 * change, so these need no lock. Closing is gradual: queued bytes go out, the sending side is shut
 * down, and reading continues until the other side ends or the linger time is over, when release
 * closes the socket.
 */
#include "data/tcp_link.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>

#include "base/format.h"
#include "base/text.h"

namespace hollin {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::size_t RECEIVE_BUFFER_SIZE = 65'536;

/// How long a closed link waits for the other side to take its last bytes.
constexpr auto lingerTime = 30s;

// Gives common failures fixed names; other errors keep the message of the system or of asio.
std::string nameOf(const asio::error_code& error) {
    const std::pair<asio::error::basic_errors, const char*> names[] = {
        {asio::error::connection_reset, "ConnectionReset"},
        {asio::error::connection_aborted, "ConnectionAborted"},
        {asio::error::broken_pipe, "Shutdown"},
        {asio::error::timed_out, "TimedOut"},
        {asio::error::not_connected, "NotConnected"},
        {asio::error::network_down, "NetworkDown"},
        {asio::error::network_reset, "NetworkReset"},
        {asio::error::network_unreachable, "NetworkUnreachable"},
        {asio::error::host_unreachable, "HostUnreachable"},
    };
    for (const auto& [code, name] : names) {
        if (error == code) {
            return name;
        }
    }
    return error.message();
}

/// All that changes belongs to the network thread, and each completion keeps the link alive.
class AsioLink final : public TcpLink, public std::enable_shared_from_this<AsioLink> {
public:
    AsioLink(asio::io_context& context, tcp::endpoint remote)
        : context_(context), remote_(remote), socket_(context), linger_(context) {}

    // Must come before start or adopt: the field is not guarded, and tell closes a link whose
    // listener is gone.
    void setListener(std::weak_ptr<Listener> listener) { listener_ = std::move(listener); }

    void start() {
        // Not possible in the constructor, as shared_from_this needs a shared_ptr that already
        // owns the link.
        asio::post(context_, [self = shared_from_this()] { self->connect(); });
    }

    /// Takes over a socket that is connected. Only on the network thread.
    void adopt(tcp::socket socket) {
        socket_ = std::move(socket);
        beginTraffic({});
    }

    std::size_t unsentBytes() const override { return unsent_; }

    std::string remoteAddress() const override { return concat(remote_.address().to_string(), ":", remote_.port()); }

    void send(std::vector<std::uint8_t> bytes) override {
        // Counted here and not in the posted step, so that the caller sees its own bytes in
        // unsentBytes at once.
        unsent_ += bytes.size();
        asio::post(context_, [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
            self->queued_.push_back(std::move(bytes));
            self->writeNext();
        });
    }

    void resumeReceiving() override {
        asio::post(context_, [self = shared_from_this()] { self->readOn(); });
    }

    void close() override {
        asio::post(context_, [self = shared_from_this()] { self->beginClosing(); });
    }

private:
    // The locked pointer keeps the listener alive during the call. A listener that has gone is
    // taken as a wish to close.
    void tell(auto message, const auto&... arguments) {
        if (const std::shared_ptr<Listener> listener = listener_.lock()) {
            ((*listener).*message)(*this, arguments...);
        } else {
            beginClosing();
        }
    }

    void connect() {
        socket_.async_connect(remote_,
                              [self = shared_from_this()](asio::error_code error) { self->beginTraffic(error); });
    }

    void beginTraffic(asio::error_code error) {
        if (!error) {
            socket_.set_option(tcp::no_delay(true), error);
        }
        if (error) {
            // Released first, so the listener hears of the failure when the socket is already
            // closed.
            release();
            tell(&Listener::onConnectFailed);
            return;
        }
        // Set before the listener is told, because without a listener tell goes on to
        // beginClosing, which drops an unconnected link at once.
        isConnected_ = true;
        tell(&Listener::onConnected);
        readNext();
    }

    void readNext() {
        const auto completion = [this, self = shared_from_this()](const asio::error_code& error, std::size_t count) {
            if (error == asio::error::eof) {
                // Recorded before closing, so that endSending knows there is nothing left to wait
                // for. Bytes still queued are sent even so, since the other side may have ended
                // only its own sending.
                hasRemoteEnded_ = true;
                tell(&Listener::onEnded);
                close();
            } else if (error) {
                fail(Operation::Receive, error);
            } else if (take(ByteView(receiveBuffer_).first(count)) == Intake::Pause) {
                // With no read outstanding the system's buffer fills up and TCP slows the sender.
                // A resumeReceiving called inside onReceived is posted, so it runs after this flag
                // is set.
                isReadingPaused_ = true;
            } else {
                readNext();
            }
        };
        socket_.async_read_some(asio::buffer(receiveBuffer_), completion);
    }

    /// A link that nobody hears reads on, until the other side has closed.
    Intake take(ByteView bytes) {
        if (const std::shared_ptr<Listener> listener = listener_.lock()) {
            return listener->onReceived(*this, bytes);
        }
        beginClosing();
        return Intake::More;
    }

    /// Only a paused link reads again, so that one read at most is outstanding.
    void readOn() {
        // Clearing the flag in the same step makes repeated resumes start a single read.
        if (std::exchange(isReadingPaused_, false) && socket_.is_open()) {
            readNext();
        }
    }

    /// One write is in flight at a time, since two could interleave. It takes all that has queued up meanwhile.
    void writeNext() {
        // A non-empty writing_ is the mark of a write in flight.
        if (!writing_.empty() || !socket_.is_open()) {
            return;
        }
        if (queued_.empty()) {
            if (isClosing_) {
                endSending();
            }
            return;
        }
        // The buffers below point into writing_, so it must stay untouched until the completion.
        // New sends go to queued_, which the swap leaves empty.
        writing_.swap(queued_);
        std::vector<asio::const_buffer> buffers;
        for (const std::vector<std::uint8_t>& bytes : writing_) {
            buffers.push_back(asio::buffer(bytes));
        }
        const auto completion = [this, self = shared_from_this()](const asio::error_code& error, std::size_t count) {
            unsent_ -= count;
            // Cleared before writeNext, which would otherwise take the finished write for one
            // still in flight.
            writing_.clear();
            error ? fail(Operation::Send, error) : writeNext();
        };
        asio::async_write(socket_, buffers, completion);
    }

    void beginClosing() {
        // Dropped first, so the listener hears nothing more once closing begins.
        listener_.reset();
        if (!isConnected_) {
            // Without a connection there is nothing to flush: a pending connect is aborted and
            // bytes queued for it are discarded.
            release();
            return;
        }
        // Repeated calls do not extend the time. The wait also completes when release cancels the
        // timer, and the second release this causes has no further effect.
        if (!std::exchange(isClosing_, true)) {
            linger_.expires_after(lingerTime);
            linger_.async_wait([this, self = shared_from_this()](const asio::error_code&) { release(); });
        }
        // A paused link reads on too, unheard, for the reason that endSending gives.
        readOn();
        writeNext();
    }

    /// Closing a socket with unread input resets the connection, and that discards what is still on its way. So reading
    /// goes on, unheard, until the other side has closed too.
    void endSending() {
        asio::error_code error;
        socket_.shutdown(tcp::socket::shutdown_send, error);
        // Otherwise the outstanding read meets the other side's end later and calls close, which
        // leads back here and then releases.
        if (error || hasRemoteEnded_) {
            release();
        }
    }

    void fail(Operation operation, const asio::error_code& error) {
        // Closing the socket aborts the other pending operation too, and its completion also calls
        // fail. As the listener is reset below, that second failure is not reported.
        release();
        tell(&Listener::onFailed, operation, nameOf(error));
        listener_.reset();
    }

    void release() {
        asio::error_code ignored;
        socket_.close(ignored);
        linger_.cancel();
        // writing_ is left alone, since an aborted write may still refer to its bytes until its
        // completion clears them.
        queued_.clear();
        isConnected_ = false;
    }

    asio::io_context& context_;
    const tcp::endpoint remote_;
    std::weak_ptr<Listener> listener_;
    tcp::socket socket_;
    asio::steady_timer linger_;
    std::array<std::uint8_t, RECEIVE_BUFFER_SIZE> receiveBuffer_;
    std::vector<std::vector<std::uint8_t>> queued_;
    std::vector<std::vector<std::uint8_t>> writing_;
    std::atomic<std::size_t> unsent_ = 0;
    bool isConnected_ = false;
    bool isReadingPaused_ = false;
    bool isClosing_ = false;
    bool hasRemoteEnded_ = false;
};

class AsioServer final : public TcpServer, public std::enable_shared_from_this<AsioServer> {
public:
    AsioServer(tcp::endpoint local, Acceptor onAccepted)
        : acceptor_(networkContext(), local),
          port_(acceptor_.local_endpoint().port()),
          onAccepted_(std::move(onAccepted)) {}

    int port() const override { return port_; }

    void close() override {
        // Closing makes the pending accept complete with an error, which ends the chain and lets
        // go of the server.
        asio::post(networkContext(), [self = shared_from_this()] { self->acceptor_.close(); });
    }

    void acceptNext() {
        // Each accept fills peer_, so serve must use it before acceptNext starts another.
        acceptor_.async_accept(peer_, [self = shared_from_this()](const asio::error_code& error, tcp::socket socket) {
            if (!error) {
                self->serve(std::move(socket));
                self->acceptNext();
            }
        });
    }

private:
    void serve(tcp::socket socket) {
        const auto link = std::make_shared<AsioLink>(networkContext(), peer_);
        // The link gets its listener before any traffic, so onConnected and the first bytes reach
        // it.
        link->setListener(onAccepted_(link));
        link->adopt(std::move(socket));
    }

    // Must stay ahead of port_, whose initialiser asks it for the bound port; for port 0 that is
    // the one the system chose.
    tcp::acceptor acceptor_;
    const int port_;
    const Acceptor onAccepted_;
    tcp::endpoint peer_;
};

tcp::endpoint endpointOf(const std::string& host, int port, IpVersion version) {
    asio::error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    const bool wantsV6 = version == IpVersion::V6;
    // Only literal addresses parse; host names are not looked up. The range check guards the cast
    // below, which would turn 70000 into 4464.
    if (error || address.is_v6() != wantsV6 || !std::in_range<std::uint16_t>(port)) {
        throw FormatError(concat(quotedExcerptOf(concat(host, ":", port)), " is not an IPv", wantsV6 ? 6 : 4,
                                 " address with a port"));
    }
    return {address, static_cast<std::uint16_t>(port)};
}

}  // namespace

std::shared_ptr<TcpLink> TcpLink::open(const std::string& host, int port, std::weak_ptr<Listener> listener,
                                       IpVersion version) {
    // A malformed address throws here, on the calling thread, while connection failures reach the
    // listener later.
    const tcp::endpoint remote = endpointOf(host, port, version);
    const auto link = std::make_shared<AsioLink>(networkContext(), remote);
    link->setListener(std::move(listener));
    link->start();
    return link;
}

std::shared_ptr<TcpServer> TcpServer::open(const std::string& host, int port, Acceptor onAccepted) {
    const auto server = std::make_shared<AsioServer>(endpointOf(host, port, IpVersion::V4), std::move(onAccepted));
    server->acceptNext();
    return server;
}

}  // namespace hollin
