#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/event.h"

namespace hollin {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view nameOf(LogType type);

struct LogRecord {
    LogType type;
    std::string message;
    std::string stack;  ///< The script's traceback, if a script was running. Equal errors give equal texts.
};

/// The engine's log. It takes lines from any thread, writes them to standard error and hands them to its hooks.
/// Hooks run with no lock held; what a hook itself logs is written but reaches no hook.
class Log {
public:
    using Hook = Callback<void(const LogRecord&)>;

    enum class Threads {
        Main,  ///< The hook sees only what the main thread logs.
        Any,   ///< The hook sees everything, on the thread that logs it.
    };

    static void info(std::string_view message) { write(LogType::Log, message); }
    static void warning(std::string_view message) { write(LogType::Warning, message); }
    static void error(std::string_view message) { write(LogType::Error, message); }
    static void exception(const std::exception& error);
    static void write(LogType type, std::string_view message);

    /// Switched off, the log drops everything but exceptions.
    static bool enabled();
    static void setEnabled(bool enabled);

    /// A hook for any thread may still be running when `removeHook` returns, so it must own what it uses.
    static void addHook(Hook hook, Threads threads);
    static void removeHook(const Hook& hook);

    /// The traceback of the script that is running on this thread; empty when none is.
    static std::string currentStack();
    static void setStackSource(std::string (*source)());
};

/// Runs a callback on the engine's behalf: an error is logged and ends that callback alone.
template <class Function>
void runGuarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::exception(error);
    }
}

/// Raises an event on the engine's behalf: each listener runs guarded.
template <class... Parameters, class... Arguments>
void raiseGuarded(const Event<Parameters...>& event, Arguments&&... arguments) {
    if (const auto listeners = event.snapshot()) {
        for (const auto& listener : *listeners) {
            runGuarded([&] { listener(arguments...); });
        }
    }
}

}  // namespace hollin
