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
    report("SimpleMD5 / OpenSSL's MD5, throughput", theirs / ours, Goal::atLeast(0.8));
}

constexpr int frameSize = 4096;
constexpr int framesPerBurst = 8192;

/// A loopback server for one client. It answers each empty frame with a burst of full ones.
class BurstServer {
public:
    BurstServer() {
        socklen_t size = sizeof address_;
        if (bind(listener_, address(), size) || listen(listener_, 1) || getsockname(listener_, address(), &size)) {
            throw IoError("cannot listen");
        }
        thread_ = std::jthread([this] { serve(); });
    }

    sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }
    int port() const { return ntohs(address_.sin_port); }

private:
    void serve() const {
        constexpr int framesPerSend = 64;
        std::vector<std::uint8_t> frames;
        for (int i = 0; i < framesPerSend; ++i) {
            std::ranges::copy(encodeFrame(1, Bytes::ofLength(frameSize - 8)), std::back_inserter(frames));
        }
        const int client = accept(listener_, nullptr, nullptr);
        for (char request[8]; recv(client, request, sizeof request, MSG_WAITALL) > 0;) {
            for (int sent = 0; sent < framesPerBurst; sent += framesPerSend) {
                send(client, frames.data(), frames.size(), MSG_NOSIGNAL);
            }
        }
        close(client);
        close(listener_);
    }

    sockaddr_in address_ = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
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
        for (long left = frameSize * framesPerBurst; left > 0;) {
            left -= recv(client, buffer.data(), buffer.size(), 0);
        }
    });
    close(client);
    return seconds;
}

double secondsOfConnection() {
    BurstServer server;
    const auto connection = std::make_shared<UAConnection>();
    connection->connect(concat("127.0.0.1:", server.port()));
    while (connection->getNextEvent() == 0) {
        std::this_thread::yield();
    }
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

const Benchmark md5("md5", measureMd5);
const Benchmark receiving("receive frames", measureReceiving);

}  // namespace
}  // namespace hollin
