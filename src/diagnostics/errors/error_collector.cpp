/*
 * Turns errors from three sources into queued reports: log records, exceptions that nobody
 * handled, and crash texts that an earlier run left behind. The first two meet in SaveError, while
 * crash texts are read when their component is created. On both ways secrets are masked, the texts
 * are cut to a limit and ErrorStorage::Save gets the result. The hooks are registered from
 * onCreate until onDestroy.
 */
#include "diagnostics/errors/error_collector.h"

#include "base/format.h"
#include "base/text.h"
#include "diagnostics/errors/error_storage.h"
#include "diagnostics/errors/run_facts.h"
#include "diagnostics/secret_mask.h"
#include "engine/host/clock.h"
#include "engine/host/crash_store.h"
#include "engine/host/log.h"
#include "engine/host/unhandled_errors.h"

namespace hollin {
namespace {

constexpr int longestMessage = 1024;
constexpr int longestStack = 4096;
constexpr int longestCrashText = 8192;

// The summary is drawn from the masked text too, because it becomes the report's message. The
// timestamp is set to the time of the crash, not that of this run.
bool queueCrash(const CrashReport& crash) {
    const std::string text = maskSecrets(crash.text);
    ErrorData data = reportOfEarlierRun("NativeCrash", NativeCrashReader::ExtractSummary(text));
    data.stackTrace = ErrorStorage::Truncate(text, longestCrashText);
    data.timestamp = crash.unixMilliseconds;
    return ErrorStorage::Save(std::move(data));
}

}  // namespace

void ErrorCollector::onCreate() {
    Log::addHook(&OnLogMessage, Log::Threads::Any);
    UnhandledErrors::add(UnhandledErrors::Kind::Uncaught, &OnUnhandledException);
    UnhandledErrors::add(UnhandledErrors::Kind::Unobserved, &OnUnobservedTaskException);
}

void ErrorCollector::onDestroy() {
    Log::removeHook(&OnLogMessage);
    UnhandledErrors::remove(UnhandledErrors::Kind::Uncaught, &OnUnhandledException);
    UnhandledErrors::remove(UnhandledErrors::Kind::Unobserved, &OnUnobservedTaskException);
}

void ErrorCollector::OnLogMessage(const LogRecord& record) {
    if (record.type == LogType::Error) {
        SaveError("EngineError", record.message, record.stack);
    } else if (record.type == LogType::Assert) {
        SaveError("Assertion", record.message, record.stack);
    } else if (record.type == LogType::Exception) {
        SaveError("Exception", record.message, record.stack);
    }
}

void ErrorCollector::OnUnhandledException(const std::exception& error) {
    SaveError("UnhandledException", error.what(), stackOf(error));
}

void ErrorCollector::OnUnobservedTaskException(const std::exception& error) {
    SaveError("UnobservedTaskException", error.what(), stackOf(error));
}

void ErrorCollector::SaveError(std::string type, std::string_view message, std::string_view stack) {
    // Save logs its own failure as an error, which comes back here through the log hook. Without
    // this test a write that keeps failing would recurse without end. The flag belongs to one
    // thread, so errors on other threads are still taken.
    if (ErrorStorage::isSaving()) {
        return;
    }
    ErrorData data = reportOfThisRun(std::move(type), ErrorStorage::Truncate(maskSecrets(message), longestMessage));
    data.stackTrace = ErrorStorage::Truncate(maskSecrets(stack), longestStack);
    ErrorStorage::Save(std::move(data));
}

void NativeCrashReader::onCreate() {
    try {
        const std::vector<CrashReport> crashes = CrashStore::reports();
        bool areAllQueued = true;
        for (const CrashReport& crash : crashes) {
            // This form does not short-circuit, so a report that fails does not keep later ones
            // from the queue. With the results true, false, true all three are tried and the store
            // is kept.
            areAllQueued &= queueCrash(crash);
            const DateTime time = DateTime::local(crash.unixMilliseconds * 1000);
            Log::info("[NativeCrashReader] 读取到崩溃报告: " + time.format());
        }
        if (areAllQueued && !crashes.empty()) {
            CrashStore::removeAll();
        }
    } catch (const Error& error) {
        Log::error(concat("[NativeCrashReader] 读取失败: ", error.what()));
    }
}

std::string NativeCrashReader::ExtractSummary(std::string_view crashText) {
    // Answered before the split, so that the fallback below has a first line to take.
    if (crashText.empty()) {
        return "Unknown native crash";
    }
    const std::vector<std::string> lines = split(crashText, "\n");
    const auto telling = std::ranges::find_if(lines, [](std::string_view line) {
        return contains(line, "Signal") || contains(line, "Exception") || contains(line, "Fatal");
    });
    return std::string(trim(telling == lines.end() ? lines.front() : *telling));
}

}  // namespace hollin
