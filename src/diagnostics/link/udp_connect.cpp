#include "diagnostics/link/udp_connect.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>

#include "base/format.h"
#include "base/locked_queue.h"
#include "base/numbers.h"
#include "base/process_wide.h"
#include "data/network_thread.h"
#include "diagnostics/link/socket_message_handle.h"
#include "engine/host/log.h"
#include "util/byte_helpers.h"
#include "util/string_helpers.h"

namespace hollin {
namespace {

using asio::ip::udp;

constexpr std::size_t headerSize = 2;
constexpr std::size_t mostWaitingDatagrams = 1000;

struct Datagram {
    Bytes bytes;
    C_UdpConnectT2L0::EndPoint sender;
};

LockedQueue<Datagram>& o_TempMessageQueue() {
    return processWide<LockedQueue<Datagram>>();
}

}  // namespace

/// Once it receives, only the network thread touches it.
struct C_UdpConnectT2L0::Socket : std::enable_shared_from_this<Socket> {
    std::uint16_t bindFrom(const std::string& address, std::uint16_t port) {
        asio::error_code error;
        while (socket.bind({asio::ip::make_address(address), port}, error) == asio::error::address_in_use &&
               port < UINT16_MAX) {
            Log::warning(formatText("端口__{0}_被占用，端口++", port++));
        }
        if (error) {
            throw IoError(concat("cannot bind ", address, ":", port, ": ", error.message()));
        }
        return socket.local_endpoint().port();
    }

    void receiveNext() {
        const auto completion = [this, self = shared_from_this()](const asio::error_code& error, std::size_t count) {
            if (!error && count >= headerSize && o_TempMessageQueue().size() < mostWaitingDatagrams) {
                o_TempMessageQueue().push(
                    {copyOf(ByteView(buffer).first(count)), {from.address().to_string(), from.port()}});
            }
            if (socket.is_open()) {
                receiveNext();
            }
        };
        socket.async_receive_from(asio::buffer(buffer), from, completion);
    }

    void send(const Bytes& datagram, const EndPoint& target) {
        asio::error_code error;
        const asio::ip::address address = asio::ip::make_address(target.ip, error);
        if (!error) {
            socket.send_to(asio::buffer(datagram.data(), datagram.size()), {address, target.port}, 0, error);
        }
        if (error) {
            Log::error("Udp发送出错256:" + error.message());
        }
    }

    udp::socket socket{networkContext(), udp::v4()};
    udp::endpoint from;
    std::array<std::uint8_t, 65'536> buffer;
};

C_UdpConnectT2L0::C_UdpConnectT2L0(std::uint16_t port, const std::string& localAddress)
    : socket_(std::make_shared<Socket>()), port_(socket_->bindFrom(localAddress, port)) {
    C_102_SocketMessageHandle::GetInstance();
    instance = this;
    Log::info(CS_Util::C_Extend_string0::S_SetLogColor(formatText("udp监听端口__{0}", port_), "00ff88"));
    asio::post(networkContext(), [socket = socket_] { socket->receiveNext(); });
}

C_UdpConnectT2L0::~C_UdpConnectT2L0() {
    S_CloseListener();
    if (instance == this) {
        instance = nullptr;
    }
}

void C_UdpConnectT2L0::S_CloseListener() {
    asio::post(networkContext(), [socket = socket_] { socket->socket.close(); });
}

void C_UdpConnectT2L0::S_SendMessage(std::uint8_t module, std::uint8_t message, std::string_view text,
                                     const EndPoint& target) {
    if (!text.empty()) {
        S_SendMessage(module, message, bytesOf(text), target);
    }
}

void C_UdpConnectT2L0::S_SendMessage(std::uint8_t module, std::uint8_t message, const Bytes& payload,
                                     const EndPoint& target) {
    if (payload) {
        const std::uint8_t header[headerSize] = {module, message};
        const Bytes datagram = CS_Util::C_Extend_Bytes::S_Add(header, payload);
        asio::post(networkContext(), [socket = socket_, datagram, target] { socket->send(datagram, target); });
    }
}

/// A text without a port gives no address, which the send then reports.
C_UdpConnectT2L0::EndPoint C_UdpConnectT2L0::endPointOf(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    const int port = colon == text.npos ? -1 : tryParseInt(text.substr(colon + 1)).value_or(-1);
    if (!std::in_range<std::uint16_t>(port)) {
        return {};
    }
    return {std::string(text.substr(0, colon)), static_cast<std::uint16_t>(port)};
}

void C_UdpConnectT2L0::deliverDatagrams() {
    for (std::size_t left = o_TempMessageQueue().size(); left > 0; --left) {
        const auto [bytes, sender] = o_TempMessageQueue().tryPop().value();
        try {
            d_UdpMessageHandleEvent(bytes, sender);
        } catch (const std::exception& error) {
            Log::error(
                formatText("Udp处理消息错误:___{0}-{1}__{2}__{3}_", bytes[0], bytes[1], error.what(), stackOf(error)));
        }
    }
}

}  // namespace hollin
