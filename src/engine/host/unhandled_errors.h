#pragma once

#include <exception>
#include <stop_token>
#include <thread>

#include "base/callback.h"

namespace hollin {

/// The process-wide events for errors that nobody caught. A listener runs on the thread of the error, and may still be
/// running when `remove` returns.
class UnhandledErrors {
public:
    using Listener = Callback<void(const std::exception& error)>;

    enum class Kind {
        Uncaught,    ///< The process ends after the listeners. Without one, the crash store reports it instead.
        Unobserved,  ///< It ended a background task. Without a listener it is logged.
    };

    /// Takes over the end of a process that an exception brings down.
    static void install();

    static void add(Kind kind, Listener listener);
    static void remove(Kind kind, const Listener& listener);
};

/// Runs `work` on a thread of that name. An error that escapes ends the task alone, as an unobserved one.
std::jthread startBackgroundTask(const char* name, Callback<void(const std::stop_token& stop)> work);

}  // namespace hollin
