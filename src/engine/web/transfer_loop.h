#pragma once

#include <memory>
#include <unordered_map>

namespace hollin {

class WebTransfer;

/// Carries any number of transfers on one thread. Those still running when it ends fail as aborted.
class TransferLoop {
public:
    TransferLoop();
    TransferLoop(const TransferLoop&) = delete;
    ~TransferLoop();

    void add(std::shared_ptr<WebTransfer> transfer);

    /// Moves the transfers on, then waits briefly for the network.
    void step();

    /// Cuts that wait short; any thread may call it.
    void wake();

private:
    void finish(void* easy, int code);
    void finishAborted(bool all);

    void* multi_;
    std::unordered_map<void*, std::shared_ptr<WebTransfer>> running_;
};

/// Hands a transfer to the web thread, which starts with the first one and ends at quit.
void runOnWebThread(std::shared_ptr<WebTransfer> transfer);

}  // namespace hollin
