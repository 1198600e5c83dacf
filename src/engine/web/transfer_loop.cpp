/*
 * Drives libcurl transfers through one multi handle, on a caller's own loop or on a shared web
 * thread. A submitted transfer goes through a locked queue to that thread, which adds it to its
 * loop and steps the loop until the transfer ends. The map of running transfers has no lock, so
 * adding and stepping must stay on one thread.
 */
#include "engine/web/transfer_loop.h"

#include <curl/curl.h>

#include <thread>

#include "base/locked_queue.h"
#include "base/process_wide.h"
#include "engine/scene/frame_loop.h"
#include "engine/web/web_transfer.h"

namespace hollin {
namespace {

/// Also the longest that an abort goes unnoticed.
constexpr int busyWaitMilliseconds = 20;
constexpr int idleWaitMilliseconds = 10'000;

class WebThread {
public:
    WebThread() : thread_([this](std::stop_token stop) { run(stop); }) {
        FrameLoop::atShutDown([this] {
            // The stop request comes before the wake-up, so the woken loop sees it instead of
            // going back to an idle wait of up to ten seconds.
            thread_.request_stop();
            loop_.wake();
            thread_.join();
        });
    }

    void submit(std::shared_ptr<WebTransfer> transfer) {
        // Pushed before the wake-up, so the thread finds it when its wait ends.
        submitted_.push(std::move(transfer));
        loop_.wake();
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            while (auto transfer = submitted_.tryPop()) {
                loop_.add(std::move(*transfer));
            }
            loop_.step();
        }
    }

    TransferLoop loop_;
    LockedQueue<std::shared_ptr<WebTransfer>> submitted_;
    // Declared last: the thread starts at once and uses the loop and the queue, which must exist
    // by then.
    std::jthread thread_;
};

}  // namespace

TransferLoop::TransferLoop() : multi_(curl_multi_init()) {}

TransferLoop::~TransferLoop() {
    finishAborted(true);
    curl_multi_cleanup(multi_);
}

void TransferLoop::add(std::shared_ptr<WebTransfer> transfer) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        transfer->finish(CURLE_FAILED_INIT);
        return;
    }
    transfer->configure(easy);
    running_.emplace(easy, std::move(transfer));
    curl_multi_add_handle(multi_, easy);
}

void TransferLoop::step() {
    const std::size_t before = running_.size();
    int ignored = 0;
    curl_multi_perform(multi_, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
        finish(message->easy_handle, message->data.result);
    }
    finishAborted(false);
    // After a transfer has ended there is no wait, so a caller that polls for completion learns of
    // it at once.
    if (running_.size() == before) {
        curl_multi_poll(multi_, nullptr, 0, running_.empty() ? idleWaitMilliseconds : busyWaitMilliseconds, nullptr);
    }
}

void TransferLoop::wake() {
    curl_multi_wakeup(multi_);
}

void TransferLoop::finish(void* easy, int code) {
    // The extracted entry keeps the transfer alive to the end of this function. The easy handle
    // goes first because it holds pointers into the transfer.
    const auto entry = running_.extract(easy);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    entry.mapped()->finish(code);
}

void TransferLoop::finishAborted(bool all) {
    for (auto next = running_.begin(); next != running_.end();) {
        // Steps on before `finish` takes this entry out of the map, which would invalidate its
        // iterator.
        const auto entry = next++;
        if (all || entry->second->isAborted()) {
            finish(entry->first, CURLE_ABORTED_BY_CALLBACK);
        }
    }
}

void runOnWebThread(std::shared_ptr<WebTransfer> transfer) {
    processWide<WebThread>().submit(std::move(transfer));
}

}  // namespace hollin
