#include "data/network_thread.h"

#include <pthread.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <thread>

#include "base/format.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

using asio::ip::tcp;

constexpr int lastCompletions = 100;

class NetworkThread {
public:
    NetworkThread() : thread_([this] { run(); }) {
        FrameLoop::atShutDown([this] { stop(); });
    }

    asio::io_context context{1};

private:
    void run() {
        pthread_setname_np(pthread_self(), "network");
        const auto keepRunning = asio::make_work_guard(context);
        while (!context.stopped()) {
            runGuarded([this] { context.run(); });
        }
        // What was sent just before the quit still reaches the system, but no peer can make us wait.
        context.restart();
        for (int left = lastCompletions; left > 0 && context.poll_one() > 0;) {
            --left;
        }
    }

    void stop() {
        asio::post(context, [this] { context.stop(); });
        thread_.join();
    }

    std::thread thread_;
};

}  // namespace

asio::io_context& networkContext() {
    return processWide<NetworkThread>().context;
}

std::vector<std::string> addressesOf(const std::string& host) {
    asio::io_context context;
    asio::error_code error;
    std::vector<std::string> addresses;
    for (const auto& entry : tcp::resolver(context).resolve(host, "", tcp::resolver::flags(), error)) {
        addresses.push_back(entry.endpoint().address().to_string());
    }
    if (addresses.empty()) {
        throw IoError(concat("cannot find the host ", quotedExcerptOf(host), ": ", error.message()));
    }
    return addresses;
}

void findAddress(const std::string& host, IpVersion version, Callback<void(const std::string& address)> onFound) {
    const auto resolver = std::make_shared<tcp::resolver>(networkContext());
    const auto completion = [resolver, onFound](const asio::error_code&, const tcp::resolver::results_type& found) {
        onFound(found.empty() ? "" : found.begin()->endpoint().address().to_string());
    };
    resolver->async_resolve(version == IpVersion::V6 ? tcp::v6() : tcp::v4(), host, "", tcp::resolver::flags(),
                            completion);
}

}  // namespace hollin
