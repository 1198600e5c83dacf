#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/locked_queue.h"
#include "data/tcp_link.h"

namespace hollin {

enum class E_ConnectState { none, e01_wait, e02_Success, e03_Fail };

/// The link to the log server. A frame is a module byte, a message byte, its whole length in four bytes, lowest first,
/// and the payload. The socket runs on the network thread; results and frames reach their callbacks on the main thread,
/// once a frame. Any thread may send, and no send waits.
class C_TcpConnectT2L4 final : public TcpLink::Listener, public std::enable_shared_from_this<C_TcpConnectT2L4> {
public:
    using Connection = std::shared_ptr<C_TcpConnectT2L4>;

    static constexpr int headerSize = 6;
    static constexpr int largestFrame = 1 << 20;  ///< A peer that announces more has broken the link.
    static constexpr int longestText = 3000;      ///< UTF-16 units.

    struct C_Parameter {
        std::string ip;  ///< An address or a name.
        bool IsIPV6 = false;
        std::uint16_t port = 0;
        int waitTimeout = 2000;  ///< Milliseconds that `connectNow` waits; the attempt goes on after them.

        /// Gets the connection once it stands; gets none, once, when the attempt fails or the link is lost.
        Callback<void(const Connection& connection)> d_ConnectResultCallBack;

        /// Gets each frame with its header.
        Callback<void(ByteView frame)> d_TcpMessageHandleEvent;
    };

    // tcp_connect.cpp. The static operations belong to the main thread.

    static Connection S_BeginConnect(C_Parameter parameter);

    /// Every connection whose failure has not been reported yet.
    static std::vector<Connection> o_TcpConnectList();

    explicit C_TcpConnectT2L4(C_Parameter settings) : parameter(std::move(settings)) {}

    bool isConnected() const { return isConnected_; }

    /// True while the peer is far behind with its reading. Frames are dropped when it falls much further.
    bool isCongested() const;

    std::string RemoteIp() const;
    std::uint16_t RemotePort() const;

    /// Each says whether the frame is on its way. A null frame is not sent.
    bool S_SendMessage(const Bytes& frame);
    bool S_SendMessage(std::uint8_t module, std::uint8_t message, const auto& payload) {
        return S_SendMessage(S_MessageSerialize(module, message, payload));
    }
    bool S_SendMessage(std::uint16_t type, const auto& payload) {
        return S_SendMessage(S_MessageSerialize(type, payload));
    }

    /// Null for an empty text and for null bytes. The text is cut to `longestText`.
    static Bytes S_MessageSerialize(std::uint8_t module, std::uint8_t message, std::string_view text);
    static Bytes S_MessageSerialize(std::uint8_t module, std::uint8_t message, const Bytes& payload);

    /// The form with one 16-bit type, low byte first, in place of module and message. Its text is not cut.
    static Bytes S_MessageSerialize(std::uint16_t type, std::string_view text);
    static Bytes S_MessageSerialize(std::uint16_t type, const Bytes& payload);

    /// For the dispatcher: hands over the frames that have come, and reports a change of state.
    void deliverFrames();
    void S_MainThread_ConnectStateRefresh();

    void S_Close();

    // tcp_connect_variants.cpp

    /// Connects before it returns, or throws an IoError. Its frames go to `handler`.
    static Connection connectNow(std::string ip, std::uint16_t port, Callback<void(ByteView frame)> handler = {});

    /// Accepts connections, which report nothing. Gives the port; a failure is logged and gives 0.
    static int S_StartupTcpListener(std::uint16_t port, const std::string& localAddress = "0.0.0.0");
    static void S_CloseListener();

    /// The peer's address as it was given. The client has no page URL to take one from, so the log server stands in.
    std::string O_WebIp() const;

    /// Takes the next bytes of the stream, however they are cut. Network thread only.
    void S_分包(ByteView chunk);

private:
    static void enlist(Connection connection);

    void open(const std::string& address);
    void attach(std::shared_ptr<TcpLink> link);
    std::shared_ptr<TcpLink> m_tcp() const;
    bool readHeader();

    void onConnected(TcpLink& link) override;
    void onConnectFailed(TcpLink& link) override;
    TcpLink::Intake onReceived(TcpLink& link, ByteView bytes) override;
    void onEnded(TcpLink& link) override;
    void onFailed(TcpLink& link, TcpLink::Operation operation, const std::string& errorName) override;

    const C_Parameter parameter;
    std::atomic<E_ConnectState> connectState = E_ConnectState::e01_wait;
    E_ConnectState listenerState = E_ConnectState::none;  ///< What the main thread has reported.
    std::atomic<bool> isConnected_ = false;
    std::atomic<bool> isClosed_ = false;
    std::atomic<bool> logsItsEnd_ = false;

    mutable std::mutex mutex_;
    std::shared_ptr<TcpLink> tcpClient;

    LockedQueue<std::vector<std::uint8_t>> o_TempMessageQueue;
    std::vector<std::uint8_t> o_长数据;  ///< The frame so far.
    bool o_起始开关 = true;              ///< Its header is not whole yet.
    std::size_t wantedLength_ = headerSize;
};

}  // namespace hollin
