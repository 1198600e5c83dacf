/*
 * Carries framed, optionally masked messages to and from the game server, split between the
 * caller's thread and the network thread. `connect` opens a `TcpLink` with this object as its
 * listener; received bytes are cut into frames, unzipped, unmasked and queued as segments for
 * `getNextPacket`. Outgoing segments are sent under `mutex_`, or wait in `sendPackets` until the
 * session key is there. The link callbacks compare their link with `socket` before they act on a
 * report. Locks nest in one order, `mutex_` before that of `LastConnection`.
 */
#include "data/ua_connection.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "build_settings.h"
#include "data/ua_segment.h"
#include "data/zip_reader.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

constexpr int sessionKeyOpcode = 30003;
constexpr int batchOpcode = 11000;
constexpr int opcodeFlag = 0x4000;

constexpr std::string_view s_publicKey = BuildSettings::sessionMask;

struct LastConnection {
    std::mutex mutex;
    std::shared_ptr<UAConnection> connection;
};

Bytes unzipBody(ByteView body) {
    try {
        return ZipReader::concatenate(body);
    } catch (const Error& error) {
        Log::error(std::string("uncompress proto:") + error.what());
        throw;
    }
}

}  // namespace

std::shared_ptr<UAConnection> UAConnection::s_lastConn() {
    LastConnection& last = processWide<LastConnection>();
    const std::lock_guard lock(last.mutex);
    return last.connection;
}

void UAConnection::setLastConn(std::shared_ptr<UAConnection> connection) {
    LastConnection& last = processWide<LastConnection>();
    const std::lock_guard lock(last.mutex);
    // The swap leaves the former connection in the parameter, which dies after the lock is
    // released, so a destructor that closes a socket does not run under this mutex.
    last.connection.swap(connection);
}

UAConnection::~UAConnection() {
    if (socket) {
        socket->close();
    }
}

void UAConnection::connect(std::string url) {
    url = replaceAll(url, "socket://", "");
    if (contains(url, "#") && !url.starts_with('#')) {
        useEncryption = true;
        url = replaceAll(url, "#", "");
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return;
    }
    const int port = parseInt(url.substr(colon + 1));
    // Done before this object's own lock is taken: `giveWay` locks the other connection, and
    // holding both could deadlock two that connect at once.
    if (const std::shared_ptr<UAConnection> last = s_lastConn(); last && last.get() != this) {
        last->giveWay();
    }

    // The network thread may report on the new link at once. Its callbacks wait for this lock, and
    // so find `socket` and the state already set. If `open` throws, the exchange has not happened
    // and the former link stays.
    const std::lock_guard lock(mutex_);
    const std::shared_ptr<TcpLink> replaced =
        std::exchange(socket, TcpLink::open(url.substr(0, colon), port, sharedOf(*this)));
    if (replaced) {
        replaced->close();
    }
    connectState = State::Connecting;
}

void UAConnection::giveWay() {
    std::unique_lock lock(mutex_);
    if (isReady()) {
        disconnect(std::move(lock));
    } else if (socket) {
        endLocked(EVENT_CONNECT_FAILED);
    }
}

void UAConnection::disconnect() {
    disconnect(std::unique_lock(mutex_));
}

void UAConnection::disconnect(const TcpLink& link) {
    if (std::unique_lock lock(mutex_); socket.get() == &link) {
        disconnect(std::move(lock));
    }
}

void UAConnection::disconnect(std::unique_lock<std::mutex> lock) {
    // Built while the link is still there, since `endLocked` clears `socket`, and logged only
    // after the unlock.
    const std::string line = isReady() ? "wembly:disconnect:" + socket->remoteAddress() : "wembly:disconnect.";
    if (isReady()) {
        endLocked(EVENT_DISCONNECTED);
    }
    // An attempt in progress keeps its `socket`, so `onConnected` can still turn this into
    // Connected.
    connectState = State::Disconnected;
    lock.unlock();
    Log::info(line);
}

// Needs `mutex_` held and a `socket` to close. The state changes before the event is queued, so a
// script that polls the event does not find the old state.
void UAConnection::endLocked(int event) {
    std::exchange(socket, nullptr)->close();
    connectState = State::Disconnected;
    events.push(event);
}

bool UAConnection::isCurrent(const TcpLink& link) {
    const std::lock_guard lock(mutex_);
    return socket.get() == &link;
}

void UAConnection::onConnected(TcpLink& link) {
    Log::info("wembly:connected " + link.remoteAddress());
    const std::lock_guard lock(mutex_);
    if (socket.get() == &link) {
        // A partial frame from the former link would garble the first frame of this one.
        inBuffer = {};
        setLastConn(sharedOf(*this));
        connectState = State::Connected;
        events.push(EVENT_CONNECT_SUCC);
    }
}

void UAConnection::onConnectFailed(TcpLink& link) {
    Log::info("wembly:connected ");
    const std::lock_guard lock(mutex_);
    if (socket.get() == &link) {
        endLocked(EVENT_CONNECT_FAILED);
    }
}

void UAConnection::onEnded(TcpLink& link) {
    disconnect(link);
}

void UAConnection::onFailed(TcpLink& link, TcpLink::Operation operation, const std::string& errorName) {
    const char* path = operation == TcpLink::Operation::Receive ? "recvproto" : "sendproto";
    Log::info(concat("wembly:", path, " error :,errorCode=", errorName));
    const std::lock_guard lock(mutex_);
    if (socket.get() == &link) {
        endLocked(EVENT_DISCONNECTED);
    }
}

TcpLink::Intake UAConnection::onReceived(TcpLink& link, ByteView bytes) {
    if (!isCurrent(link)) {
        return TcpLink::Intake::More;
    }
    try {
        while (std::optional<Frame> frame = inBuffer.cut(bytes)) {
            handleFrame(std::move(*frame));
        }
    } catch (const std::exception& error) {
        SLog::error(concat("wembly:recvproto error :", error.what()));
        // One bad frame ends the link; messages queued before it can still be taken.
        disconnect(link);
        return TcpLink::Intake::More;
    }
    // A server that outruns the scripts waits, held back by TCP, until they have caught up.
    return receivedPackets.shouldPause() ? TcpLink::Intake::Pause : TcpLink::Intake::More;
}

UAConnection::Segment UAConnection::getNextPacket() {
    UnreadMessages::Taken taken = receivedPackets.pop();
    if (taken.resumesReading) {
        resumeReceiving();
    }
    return std::move(taken.message);
}

/// The link that paused is the current one: one that has been replaced since reads on as it closes, and one that is
/// reading ignores this.
void UAConnection::resumeReceiving() {
    const std::lock_guard lock(mutex_);
    if (socket) {
        socket->resumeReceiving();
    }
}

void UAConnection::handleFrame(Frame frame) {
    // Read once, so that a `connect` on another thread cannot change the treatment halfway through
    // a frame.
    const bool isMasked = useEncryption;
    // Must be tested before the flag is cut off: 30003 contains 0x4000 and would turn into 13619.
    // This frame's body is neither unzipped nor unmasked with the session key.
    if (frame.opcode == sessionKeyOpcode) {
        const std::lock_guard lock(mutex_);
        if (isMasked) {
            _sessionKey = readSessionKey(std::move(frame.body));
        }
        sendQueuedLocked();
        return;
    }
    if (isMasked && (frame.opcode & opcodeFlag)) {
        // For example, 0x6AF8 becomes 0x2AF8, which is the batch opcode 11000.
        frame.opcode &= opcodeFlag - 1;
    }
    Bytes body = frame.isZipped ? unzipBody(frame.body) : Bytes(std::move(frame.body));
    Segment segment = std::make_shared<UASegment>(static_cast<std::int16_t>(frame.opcode), std::move(body));
    // The mask covers the unzipped bytes, so this comes after `unzipBody`. Without a key
    // `dencrypt` throws, and `onReceived` ends the link.
    if (isMasked) {
        const SessionKey key = sessionKey();
        segment->dencrypt(key.bytes, key.encryptLength);
    }
    if (frame.opcode == batchOpcode) {
        unpackBatch(*segment);
    } else {
        receivedPackets.push(std::move(segment));
    }
}

UAConnection::SessionKey UAConnection::readSessionKey(Bytes body) {
    ByteStream stream(std::move(body));
    const Bytes key = stream.readBytes();
    const int encryptLength = stream.readInt();
    stream.skilBytes(1);
    maskWith(viewOf(s_publicKey), key, key.size());
    return {key, encryptLength};
}

UAConnection::SessionKey UAConnection::sessionKey() {
    const std::lock_guard lock(mutex_);
    return _sessionKey;
}

// Inner messages were unmasked with the batch and go straight to the queue, without another look
// at their opcodes. A count of zero or less yields none.
void UAConnection::unpackBatch(UASegment& batch) {
    for (int left = batch.readShort(); left > 0; --left) {
        const std::int16_t opcode = batch.readShort();
        receivedPackets.push(std::make_shared<UASegment>(opcode, batch.readBytes2()));
    }
}

void UAConnection::sendRequest(UASegment& segment) {
    const std::lock_guard lock(mutex_);
    if (!isReady()) {
        return;
    }
    // Messages that already wait go first, even when the key is there. On this direct path the
    // caller's own segment is masked in place.
    if (canSendLocked() && sendPackets.empty()) {
        transmitLocked(segment);
        return;
    }
    // The network thread may be the one to mask and send it, and must not touch what a script can still reach.
    const auto copy = std::make_shared<UASegment>(segment.opCode, segment.getData().toArray());
    // Masking is an XOR, so without the flag a body already masked would be unmasked by a second
    // pass.
    copy->isEncrypted = segment.isEncrypted;
    sendPackets.push_back(copy);
    sendQueuedLocked();
}

bool UAConnection::canSendLocked() const {
    return isReady() && (!useEncryption || _sessionKey.bytes);
}

void UAConnection::sendQueuedLocked() {
    while (canSendLocked() && !sendPackets.empty()) {
        const Segment segment = std::move(sendPackets.front());
        sendPackets.pop_front();
        transmitLocked(*segment);
    }
}

void UAConnection::transmitLocked(UASegment& segment) {
    if (useEncryption) {
        segment.encrypt(_sessionKey.bytes, _sessionKey.encryptLength);
    }
    socket->send(encodeFrame(segment.opCode, segment.getData().written()));
}

void UAConnection::addSegment(UASegment& segment) {
    receivedPackets.push(sharedOf(segment));
}

void UAConnection::encrypt(const Bytes& bytes, int) {
    if (const SessionKey key = sessionKey(); key.bytes) {
        maskWith(key.bytes, bytes, key.encryptLength);
    }
}

}  // namespace hollin
