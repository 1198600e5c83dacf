#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "base/locked_queue.h"
#include "data/frame_codec.h"
#include "data/tcp_link.h"
#include "data/unread_messages.h"

namespace hollin {

class UASegment;

/// The link to the game server. Scripts drive it from the main thread and poll it for events and messages; it never
/// calls them. Make one with `std::make_shared`.
///
/// It can connect again and again. The session key and the queues outlive a socket; the bytes of a partial frame do
/// not. While the unread messages hold more than `UnreadMessages::defaultBound`, it reads nothing from the server.
class UAConnection final : public AnyObject, public TcpLink::Listener {
public:
    using Segment = std::shared_ptr<UASegment>;

    enum class State { None, Connecting, Connected, Disconnected };

    static constexpr int EVENT_CONNECT_SUCC = 1;
    static constexpr int EVENT_CONNECT_FAILED = 2;
    static constexpr int EVENT_DISCONNECTED = 3;
    static constexpr int EVENT_RECONNECTED_SUCC = 4;     ///< Reserved.
    static constexpr int EVENT_RECONNECTED_EXPIRED = 5;  ///< Reserved.

    /// The object that connected last.
    static std::shared_ptr<UAConnection> s_lastConn();
    static void setLastConn(std::shared_ptr<UAConnection> connection);

    ~UAConnection() override;

    /// Takes "socket://address:port", where a "#" turns `useEncryption` on. The outcome arrives as an event; without a
    /// colon nothing happens. Only one link is live at a time, so this ends that of `s_lastConn`.
    void connect(std::string url);

    /// What was sent before still arrives. An attempt that is under way goes on.
    void disconnect();

    bool isReady() const { return connectState == State::Connected; }

    /// Null, and 0, when there is none.
    Segment getNextPacket();
    int getNextEvent() { return events.tryPop().value_or(0); }

    /// What the messages that no script has taken yet hold, as the bound counts it.
    std::size_t unreadBytes() const { return receivedPackets.bytes(); }

    /// Sends the message as it is now, or holds it until the session key has come. Without a link it is dropped.
    void sendRequest(UASegment& segment);

    /// Queues a message as if it had been received.
    void addSegment(UASegment& segment);

    /// Masks or unmasks an array in place with the session key, if there is one.
    void encrypt(const Bytes& bytes, int ignored = 0);
    void decrypt(const Bytes& bytes, int ignored = 0) { encrypt(bytes, ignored); }

    static inline int cur_id = 0;

    const int id = cur_id++;
    std::atomic<bool> useEncryption = false;

private:
    struct SessionKey {
        Bytes bytes;
        int encryptLength = 0;
    };

    void onConnected(TcpLink& link) override;
    void onConnectFailed(TcpLink& link) override;
    TcpLink::Intake onReceived(TcpLink& link, ByteView bytes) override;
    void onEnded(TcpLink& link) override;
    void onFailed(TcpLink& link, TcpLink::Operation operation, const std::string& errorName) override;

    bool isCurrent(const TcpLink& link);
    void resumeReceiving();
    void giveWay();
    void disconnect(const TcpLink& link);
    void disconnect(std::unique_lock<std::mutex> lock);
    void endLocked(int event);
    void handleFrame(Frame frame);
    static SessionKey readSessionKey(Bytes body);
    void unpackBatch(UASegment& batch);
    bool canSendLocked() const;
    void sendQueuedLocked();
    void transmitLocked(UASegment& segment);
    SessionKey sessionKey();

    UnreadMessages receivedPackets;
    LockedQueue<int> events;

    /// Belongs to the network thread.
    FrameCutter inBuffer;

    /// Guards the members below, and keeps a change of state together with its event. Nothing is logged under it.
    std::mutex mutex_;
    std::atomic<State> connectState = State::None;
    std::shared_ptr<TcpLink> socket;  ///< Connected or connecting. What any other link reports is stale.
    SessionKey _sessionKey;
    std::deque<Segment> sendPackets;
};

}  // namespace hollin
