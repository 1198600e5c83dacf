#include "engine/host/main_thread.h"

#include <thread>

// Apart from the queue, which needs the scene, so that the log builds without it.

namespace hollin {
namespace {

// Statics are initialised by the thread that goes on to run main.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool isMainThread() {
    return std::this_thread::get_id() == mainThread;
}

}  // namespace hollin
