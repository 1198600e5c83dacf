/*
 * Measures the data layer: MD5 against OpenSSL, the receiving of frames against plain recv calls,
 * and the memory a slow reader takes during a flood. For the last two, a loopback server on its
 * own thread waits for an empty frame and answers with a burst. The client side must close its
 * socket before the server object goes, because the server's thread ends when the connection does.
 */
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "base/format.h"
#include "data/simple_md5.h"
#include "data/ua_connection.h"
#include "data/ua_segment.h"
#include "engine/host/log.h"
#include "engine/host/memory.h"
#include "figures.h"

namespace hollin {
namespace {

void measureMd5() {
    const std::vector<std::uint8_t> message(4 << 20, 'x');
    const double ours = secondsPerCall([&] { SimpleMD5::md5(message); });
    const double theirs = secondsPerCall([&] {
        std::uint8_t digest[EVP_MAX_MD_SIZE];
        EVP_Digest(message.data(), message.size(), digest, nullptr, EVP_md5(), nullptr);
    });
    // Throughput is the inverse of time, so the baseline's time is on top: 8 ms for theirs and 10
    // ms for ours give 0.8.
    report("SimpleMD5 / OpenSSL's MD5, throughput", theirs / ours, Goal::atLeast(0.8));
}

constexpr int frameSize = 4096;
constexpr int framesPerBurst = 8192;

/// A loopback server for one client. It answers each empty frame with a burst of full ones.
class BurstServer {
public:
    explicit BurstServer(int bytesPerFrame = frameSize, int count = framesPerBurst)
        : frameSize_(bytesPerFrame), framesPerBurst_(count) {
        socklen_t size = sizeof address_;
        // The address starts with port 0, which lets the system pick a free port. getsockname
        // writes the chosen one back for port() and for clients.
        if (bind(listener_, address(), size) || listen(listener_, 1) || getsockname(listener_, address(), &size)) {
            throw IoError("cannot listen");
        }
        // Started last, when the socket already listens: a client can connect even before the
        // thread reaches accept.
        thread_ = std::jthread([this] { serve(); });
    }

    sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }
    int port() const { return ntohs(address_.sin_port); }

private:
    void serve() const {
        constexpr int framesPerSend = 64;
        std::vector<std::uint8_t> frames;
        for (int i = 0; i < framesPerSend; ++i) {
            // An empty frame takes 8 bytes, so the payload is that much shorter and a whole frame
            // has frameSize_ bytes.
            std::ranges::copy(encodeFrame(1, Bytes::ofLength(frameSize_ - 8)), std::back_inserter(frames));
        }
        const int client = accept(listener_, nullptr, nullptr);
        // MSG_WAITALL gathers a whole 8-byte request even if it arrives in pieces. A closed
        // connection returns 0 and ends the loop.
        for (char request[8]; recv(client, request, sizeof request, MSG_WAITALL) > 0;) {
            // Frames go out 64 at a time, so the count should be a multiple of 64: 8,192 frames
            // take 128 sends.
            for (int sent = 0; sent < framesPerBurst_; sent += framesPerSend) {
                // A client may leave in the middle of a burst. Without MSG_NOSIGNAL, the resulting
                // SIGPIPE would end the process.
                send(client, frames.data(), frames.size(), MSG_NOSIGNAL);
            }
        }
        close(client);
        close(listener_);
    }

    const int frameSize_;
    const int framesPerBurst_;
    sockaddr_in address_ = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Declared last, so it is destroyed first and joins while the members that serve() reads still
    // exist.
    std::jthread thread_;
};

double secondsOfBareLoop() {
    BurstServer server;
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    connect(client, server.address(), sizeof(sockaddr_in));
    const std::vector<std::uint8_t> request = encodeFrame(1, {});
    std::vector<std::uint8_t> buffer(65'536);
    const double seconds = secondsPerCall([&] {
        send(client, request.data(), request.size(), 0);
        // Counts bytes, not frames, as one recv may end inside a frame. A burst is 4,096 * 8,192 =
        // 33,554,432 bytes.
        for (long left = frameSize * framesPerBurst; left > 0;) {
            left -= recv(client, buffer.data(), buffer.size(), 0);
        }
    });
    close(client);
    return seconds;
}

std::shared_ptr<UAConnection> connectTo(const BurstServer& server) {
    const auto connection = std::make_shared<UAConnection>();
    connection->connect(concat("127.0.0.1:", server.port()));
    // Blocks until the connection has an event to give, so no request is sent before that.
    while (connection->getNextEvent() == 0) {
        std::this_thread::yield();
    }
    return connection;
}

double secondsOfConnection() {
    BurstServer server;
    const std::shared_ptr<UAConnection> connection = connectTo(server);
    UASegment request(1);
    const double seconds = secondsPerCall([&] {
        connection->sendRequest(request);
        for (int left = framesPerBurst; left > 0;) {
            if (connection->getNextPacket()) {
                --left;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
    });
    connection->disconnect();
    return seconds;
}

void measureReceiving() {
    Log::setEnabled(false);
    report("Receiving 4 KiB frames as messages / a bare recv loop, throughput",
           secondsOfBareLoop() / secondsOfConnection(), Goal::atLeast(0.5));
}

/// The server sends a quarter of a GiB of small messages at once, and the script takes 50 of them a frame: without a
/// bound, the client would hold nearly all of them.
void measureFlood() {
    using namespace std::chrono_literals;
    Log::setEnabled(false);
    constexpr int messageSize = 256;
    BurstServer server(messageSize, (256 << 20) / messageSize);
    const std::shared_ptr<UAConnection> connection = connectTo(server);
    const std::int64_t before = Memory::totalReservedBytes();
    std::int64_t most = before;
    UASegment request(1);
    connection->sendRequest(request);
    for (int frame = 0; frame < 500; ++frame) {
        // Stops early when no packet is ready. Over 500 frames this takes at most 25,000 of the
        // 1,048,576 messages.
        for (int taken = 0; taken < 50 && connection->getNextPacket(); ++taken) {
        }
        // Keeps the peak, since the memory may have shrunk again by the last frame.
        most = std::max(most, Memory::totalReservedBytes());
        std::this_thread::sleep_for(1ms);
    }
    connection->disconnect();
    report("Resident MiB that a flood of 256-byte messages takes from a reader of 50 a frame",
           static_cast<double>(most - before) / (1 << 20), Goal::atMost(20));
}

const Benchmark md5("md5", measureMd5);
const Benchmark receiving("receive frames", measureReceiving);
const Benchmark flood("flood", measureFlood);

}  // namespace
}  // namespace hollin
