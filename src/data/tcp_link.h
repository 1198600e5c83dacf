#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "data/network_thread.h"

namespace hollin {

/// One TCP socket, driven by the network thread, which starts with the first link and is joined at quit. Any thread may
/// call a link; the calls return at once and take effect in their order. Nagle's algorithm is off.
class TcpLink {
public:
    enum class Operation { Receive, Send };

    /// What a listener wants once it has taken what a read brought.
    enum class Intake { More, Pause };

    /// Called on the network thread. A listener that is gone counts as `close`.
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void onConnected(TcpLink& link) = 0;
        virtual void onConnectFailed(TcpLink& link) = 0;

        /// `Intake::Pause` stops reading until `resumeReceiving`. The system's buffers then fill, and TCP holds the
        /// other side back.
        virtual Intake onReceived(TcpLink& link, ByteView bytes) = 0;

        /// The other side has closed.
        virtual void onEnded(TcpLink& link) = 0;

        /// `errorName` is such as "ConnectionReset".
        virtual void onFailed(TcpLink& link, Operation operation, const std::string& errorName) = 0;
    };

    /// Begins to connect. Throws a FormatError unless `host` is an address of that version and `port` a port number.
    static std::shared_ptr<TcpLink> open(const std::string& host, int port, std::weak_ptr<Listener> listener,
                                         IpVersion version = IpVersion::V4);

    virtual ~TcpLink() = default;

    /// "address:port".
    virtual std::string remoteAddress() const = 0;

    /// Queues the bytes behind those of earlier calls. Only once connected.
    virtual void send(std::vector<std::uint8_t> bytes) = 0;

    /// What was queued and the system has not taken yet.
    virtual std::size_t unsentBytes() const = 0;

    /// Reads on after a listener has paused; does nothing while reading goes on.
    virtual void resumeReceiving() = 0;

    /// Abandons an attempt, or ends the link once what is queued has left. The listener hears no more after that.
    virtual void close() = 0;
};

/// A listening socket on the same thread.
class TcpServer {
public:
    /// Gets each new link on the network thread, and gives its listener.
    using Acceptor = Callback<std::weak_ptr<TcpLink::Listener>(std::shared_ptr<TcpLink> link)>;

    /// `host` is a local IPv4 address. Throws when it cannot be bound; port 0 takes a free one.
    static std::shared_ptr<TcpServer> open(const std::string& host, int port, Acceptor onAccepted);

    virtual ~TcpServer() = default;

    virtual int port() const = 0;

    /// The links that it has accepted stay.
    virtual void close() = 0;
};

}  // namespace hollin
