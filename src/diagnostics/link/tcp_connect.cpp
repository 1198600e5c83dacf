#include "diagnostics/link/tcp_connect.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "diagnostics/link/socket_message_handle.h"
#include "engine/host/log.h"
#include "util/byte_helpers.h"

namespace hollin {
namespace {

using C_Extend_bytes = CS_Util::C_Extend_Bytes;

// These bound what a peer that floods, or never reads, can make the client hold.
constexpr std::size_t congestedBytes = 256 << 10;
constexpr std::size_t mostUnsentBytes = 8 << 20;
constexpr std::size_t mostWaitingFrames = 10'000;

struct Connections {
    std::mutex mutex;
    std::vector<C_TcpConnectT2L4::Connection> list;
};

}  // namespace

C_TcpConnectT2L4::Connection C_TcpConnectT2L4::S_BeginConnect(C_Parameter parameter) {
    C_102_SocketMessageHandle::GetInstance();
    const auto connection = std::make_shared<C_TcpConnectT2L4>(parameter);
    enlist(connection);
    findAddress(parameter.ip, parameter.IsIPV6 ? IpVersion::V6 : IpVersion::V4,
                [connection](const std::string& address) { connection->open(address); });
    return connection;
}

void C_TcpConnectT2L4::enlist(Connection connection) {
    const std::lock_guard lock(processWide<Connections>().mutex);
    processWide<Connections>().list.push_back(std::move(connection));
}

std::vector<C_TcpConnectT2L4::Connection> C_TcpConnectT2L4::o_TcpConnectList() {
    const std::lock_guard lock(processWide<Connections>().mutex);
    return processWide<Connections>().list;
}

void C_TcpConnectT2L4::open(const std::string& address) {
    if (address.empty() || isClosed_) {
        connectState = E_ConnectState::e03_Fail;
        return;
    }
    attach(TcpLink::open(address, parameter.port, weak_from_this(), parameter.IsIPV6 ? IpVersion::V6 : IpVersion::V4));
}

void C_TcpConnectT2L4::attach(std::shared_ptr<TcpLink> link) {
    const std::lock_guard lock(mutex_);
    tcpClient = std::move(link);
}

std::shared_ptr<TcpLink> C_TcpConnectT2L4::m_tcp() const {
    const std::lock_guard lock(mutex_);
    return tcpClient;
}

bool C_TcpConnectT2L4::isCongested() const {
    return isConnected() && m_tcp()->unsentBytes() > congestedBytes;
}

std::string C_TcpConnectT2L4::RemoteIp() const {
    const std::string address = required(m_tcp(), "the socket").remoteAddress();
    return address.substr(0, address.rfind(':'));
}

std::uint16_t C_TcpConnectT2L4::RemotePort() const {
    const std::string address = required(m_tcp(), "the socket").remoteAddress();
    return static_cast<std::uint16_t>(parseInt(address.substr(address.rfind(':') + 1)));
}

void C_TcpConnectT2L4::S_Close() {
    isClosed_ = true;
    isConnected_ = false;
    if (const std::shared_ptr<TcpLink> link = m_tcp()) {
        link->close();
    }
}

Bytes C_TcpConnectT2L4::S_MessageSerialize(std::uint8_t module, std::uint8_t message, const Bytes& payload) {
    if (!payload) {
        return nullptr;
    }
    const Bytes length = C_Extend_bytes::S_10进制到256进制(headerSize + payload.size(), 4);
    const std::uint8_t header[headerSize] = {module, message, length[0], length[1], length[2], length[3]};
    return C_Extend_bytes::S_Add(header, payload);
}

Bytes C_TcpConnectT2L4::S_MessageSerialize(std::uint8_t module, std::uint8_t message, std::string_view text) {
    return S_MessageSerialize(static_cast<std::uint16_t>(module | message << 8), cutToUtf16Length(text, longestText));
}

Bytes C_TcpConnectT2L4::S_MessageSerialize(std::uint16_t type, const Bytes& payload) {
    return S_MessageSerialize(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(type >> 8), payload);
}

Bytes C_TcpConnectT2L4::S_MessageSerialize(std::uint16_t type, std::string_view text) {
    return text.empty() ? nullptr : S_MessageSerialize(type, bytesOf(toValidUtf8(text)));
}

bool C_TcpConnectT2L4::S_SendMessage(const Bytes& frame) {
    if (!isConnected()) {
        connectState = E_ConnectState::e03_Fail;
        return false;
    }
    const std::shared_ptr<TcpLink> link = m_tcp();
    if (!frame || link->unsentBytes() > mostUnsentBytes) {
        return false;
    }
    link->send(frame.snapshot());
    return true;
}

void C_TcpConnectT2L4::S_分包(ByteView chunk) {
    while (!chunk.empty() && !isClosed_) {
        const ByteView piece = chunk.first(std::min(chunk.size(), wantedLength_ - o_长数据.size()));
        o_长数据.insert(o_长数据.end(), piece.begin(), piece.end());
        chunk = chunk.subspan(piece.size());
        if (o_起始开关 && o_长数据.size() == headerSize && !readHeader()) {
            S_Close();
        } else if (o_长数据.size() == wantedLength_) {
            o_TempMessageQueue.push(std::exchange(o_长数据, {}));
            o_起始开关 = true;
            wantedLength_ = headerSize;
        }
    }
}

/// False when the peer has broken the link.
bool C_TcpConnectT2L4::readHeader() {
    const int length = C_Extend_bytes::S_256进制到10进制(o_长数据, 2, 4);
    if (length < headerSize || length > largestFrame || o_TempMessageQueue.size() >= mostWaitingFrames) {
        return false;
    }
    o_起始开关 = false;
    wantedLength_ = length;
    return true;
}

void C_TcpConnectT2L4::onConnected(TcpLink& link) {
    isConnected_ = true;
    if (isClosed_) {
        isConnected_ = false;
        link.close();
    }
    connectState = E_ConnectState::e02_Success;
}

void C_TcpConnectT2L4::onConnectFailed(TcpLink&) {
    S_Close();
}

TcpLink::Intake C_TcpConnectT2L4::onReceived(TcpLink&, ByteView bytes) {
    S_分包(bytes);
    return TcpLink::Intake::More;
}

void C_TcpConnectT2L4::onEnded(TcpLink&) {
    if (logsItsEnd_) {
        Log::error("消息长度<2_______");
    }
    S_Close();
}

void C_TcpConnectT2L4::onFailed(TcpLink&, TcpLink::Operation, const std::string& errorName) {
    if (logsItsEnd_) {
        Log::error(concat("断开链接___", errorName, "___"));
    }
    S_Close();
}

void C_TcpConnectT2L4::deliverFrames() {
    for (std::size_t left = o_TempMessageQueue.size(); left > 0; --left) {
        const std::vector<std::uint8_t> frame = o_TempMessageQueue.tryPop().value();
        try {
            parameter.d_TcpMessageHandleEvent(frame);
        } catch (const std::exception& error) {
            Log::error(
                formatText("tcp处理消息错误:___{0}-{1}__{2}__{3}_", frame[0], frame[1], error.what(), stackOf(error)));
        }
    }
}

void C_TcpConnectT2L4::S_MainThread_ConnectStateRefresh() {
    const E_ConnectState state = connectState;
    if (state != E_ConnectState::e03_Fail && isClosed_) {
        // Reported in the next frame, after the frames that came before the end.
        connectState = E_ConnectState::e03_Fail;
        return;
    }
    if (std::exchange(listenerState, state) == state) {
        return;
    }
    const Connection self = shared_from_this();
    if (state == E_ConnectState::e02_Success) {
        parameter.d_ConnectResultCallBack(self);
    } else if (state == E_ConnectState::e03_Fail) {
        S_Close();
        std::unique_lock lock(processWide<Connections>().mutex);
        std::erase(processWide<Connections>().list, self);
        lock.unlock();
        parameter.d_ConnectResultCallBack(nullptr);
    }
}

}  // namespace hollin
