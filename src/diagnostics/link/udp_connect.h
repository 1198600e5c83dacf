#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/callback.h"

namespace hollin {

/// The datagram twin of the log link. A datagram is a module byte, a message byte and the payload; those that arrive
/// reach `d_UdpMessageHandleEvent` once a frame. It belongs to the main thread.
class C_UdpConnectT2L0 {
public:
    struct EndPoint {
        std::string ip;
        std::uint16_t port = 0;
    };

    /// The latest one made, while it lives.
    static inline C_UdpConnectT2L0* instance = nullptr;

    static inline Callback<void(ByteView datagram, const EndPoint& sender)> d_UdpMessageHandleEvent;

    /// Binds the first free port from `port` on, or throws an IoError.
    explicit C_UdpConnectT2L0(std::uint16_t port, const std::string& localAddress = "0.0.0.0");
    C_UdpConnectT2L0(const C_UdpConnectT2L0&) = delete;
    ~C_UdpConnectT2L0();

    std::uint16_t port() const { return port_; }

    /// An empty text and null bytes send nothing. A failure is logged.
    void S_SendMessage(std::uint8_t module, std::uint8_t message, std::string_view text, const EndPoint& target);
    void S_SendMessage(std::uint8_t module, std::uint8_t message, const Bytes& payload, const EndPoint& target);

    /// To "address:port".
    void S_SendMessage(std::uint8_t module, std::uint8_t message, const auto& payload, std::string_view target) {
        S_SendMessage(module, message, payload, endPointOf(target));
    }

    void S_CloseListener();

    /// For the dispatcher: hands over the datagrams that have come.
    static void deliverDatagrams();

private:
    struct Socket;

    static EndPoint endPointOf(std::string_view text);

    std::shared_ptr<Socket> socket_;
    std::uint16_t port_;
};

}  // namespace hollin
