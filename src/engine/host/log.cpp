/*
 * Writes each accepted record to standard error, then hands it to the hooks. `write` and
 * `exception` build the record and both end in `publish`, which prints first, so the line is out
 * before a hook can fail. One mutex guards the two hook lists and is held only to change or copy
 * them; the switch and the stack source are atomics and need no lock.
 */
#include "engine/host/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "base/format.h"
#include "base/process_wide.h"
#include "base/scope_exit.h"
#include "engine/host/main_thread.h"

namespace hollin {
namespace {

struct LogState {
    std::atomic<bool> enabled = true;
    std::atomic<std::string (*)()> stackSource = nullptr;
    std::mutex mutex;
    Event<const LogRecord&> mainThreadHooks;
    Event<const LogRecord&> anyThreadHooks;
};

LogState& state() {
    return processWide<LogState>();
}

void print(const LogRecord& record) {
    std::string line = concat("[", nameOf(record.type), "] ", record.message, "\n");
    // Plain lines and warnings still carry their stack to the hooks, but are printed without it.
    if (record.type != LogType::Log && record.type != LogType::Warning && !record.stack.empty()) {
        line += record.stack + "\n";
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void runHooks(const Event<const LogRecord&>& hooks, const LogRecord& record) {
    // The lock ends before the first hook runs, so that a hook may itself add or remove hooks
    // without a deadlock.
    std::unique_lock lock(state().mutex);
    const auto listeners = hooks.snapshot();
    lock.unlock();
    if (listeners) {
        for (const Log::Hook& hook : *listeners) {
            runGuarded([&] { hook(record); });
        }
    }
}

void publish(const LogRecord& record) {
    print(record);
    // One flag per thread. `runGuarded` logs a hook's error, which leads back here; without the
    // flag, a hook that fails each time would recurse without end.
    thread_local bool insideHook = false;
    if (insideHook) {
        return;
    }
    insideHook = true;
    const ScopeExit leave([] { insideHook = false; });
    if (isMainThread()) {
        runHooks(state().mainThreadHooks, record);
    }
    runHooks(state().anyThreadHooks, record);
}

}  // namespace

std::string_view nameOf(LogType type) {
    // Indexed by the enum's value, so the order must match that of LogType.
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return names[static_cast<int>(type)];
}

void Log::exception(const std::exception& error) {
    const std::string_view stack = stackOf(error);
    // The stack that the error carries wins; the current one fills in only when that is empty.
    publish({LogType::Exception, summaryOf(error), stack.empty() ? currentStack() : std::string(stack)});
}

void Log::write(LogType type, std::string_view message) {
    if (enabled() || type == LogType::Exception) {
        publish({type, std::string(message), currentStack()});
    }
}

bool Log::enabled() {
    return state().enabled;
}

void Log::setEnabled(bool enabled) {
    state().enabled = enabled;
}

void Log::addHook(Hook hook, Threads threads) {
    const std::lock_guard lock(state().mutex);
    (threads == Threads::Main ? state().mainThreadHooks : state().anyThreadHooks).add(std::move(hook));
}

void Log::removeHook(const Hook& hook) {
    const std::lock_guard lock(state().mutex);
    state().mainThreadHooks.remove(hook);
    state().anyThreadHooks.remove(hook);
}

std::string Log::currentStack() {
    const auto source = state().stackSource.load();
    // On any other thread the source is not called, and the record has an empty stack.
    return source && isMainThread() ? source() : std::string();
}

void Log::setStackSource(std::string (*source)()) {
    state().stackSource = source;
}

}  // namespace hollin
