/*
 * Tells listeners about errors that nobody caught, from two sources: the terminate handler and the
 * threads of background tasks. Both call `announce`, whose result decides what follows. If nobody
 * listened, the terminate handler falls back to the one it replaced, and a background task logs
 * its error.
 */
#include "engine/host/unhandled_errors.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "base/process_wide.h"
#include "engine/host/crash_store.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

using Kind = UnhandledErrors::Kind;

struct ErrorEvents {
    Event<const std::exception&>& of(Kind kind) { return kind == Kind::Uncaught ? uncaught : unobserved; }

    std::mutex mutex;
    Event<const std::exception&> uncaught;
    Event<const std::exception&> unobserved;
};

ErrorEvents& events() {
    return processWide<ErrorEvents>();
}

/// Says whether anyone listened.
bool announce(Kind kind, const std::exception& error) {
    // The listeners are copied under the lock and run without it, so that one may add or remove
    // listeners.
    std::unique_lock lock(events().mutex);
    const auto listeners = events().of(kind).snapshot();
    lock.unlock();
    if (!listeners) {
        return false;
    }
    // Not through the log, whose hooks would take it for a second error.
    std::fprintf(stderr, "[Exception] unhandled %s\n", fullTextOf(error).c_str());
    for (const UnhandledErrors::Listener& listener : *listeners) {
        runGuarded([&] { listener(error); });
    }
    return true;
}

// The handler that `install` replaced. It also marks the installation as done: a second one would
// store `onTerminate` here, which would then call itself without end.
std::terminate_handler usualEnd = nullptr;

/// What is thrown but is no `std::exception` leaves this handler, upon which the run-time library aborts.
void onTerminate() {
    try {
        // Rethrowing is the way to learn the type of the error. The pointer is null when terminate
        // was called with no exception in flight.
        if (const std::exception_ptr thrown = std::current_exception()) {
            std::rethrow_exception(thrown);
        }
    } catch (const std::exception& error) {
        if (announce(Kind::Uncaught, error)) {
            // Must come before the abort, so that the crash store does not report an error that
            // the listeners already have.
            CrashStore::skipReport();
            std::abort();
        }
    }
    usualEnd();
}

}  // namespace

void UnhandledErrors::install() {
    if (!usualEnd) {
        usualEnd = std::set_terminate(onTerminate);
    }
}

void UnhandledErrors::add(Kind kind, Listener listener) {
    const std::lock_guard lock(events().mutex);
    events().of(kind).add(std::move(listener));
}

void UnhandledErrors::remove(Kind kind, const Listener& listener) {
    const std::lock_guard lock(events().mutex);
    events().of(kind).remove(listener);
}

std::jthread startBackgroundTask(const char* name, Callback<void(const std::stop_token& stop)> work) {
    // Only the pointer `name` is captured, so the text must outlive the start of the thread, as a
    // literal does. Destroying the returned jthread requests a stop and then joins, so `work` has
    // to heed its token or the owner waits.
    return std::jthread([name, work = std::move(work)](const std::stop_token& stop) {
        // Linux takes at most 15 characters; a longer name is refused and the thread keeps its old
        // one.
        pthread_setname_np(pthread_self(), name);
        try {
            work(stop);
        } catch (const std::exception& error) {
            if (!announce(Kind::Unobserved, error)) {
                Log::exception(error);
            }
        }
    });
}

}  // namespace hollin
