#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hollin {

struct LogRecord;

/// Queues a report for each error line of the log and each exception that nobody caught, on the thread where it arose.
class ErrorCollector final : public Component {
public:
    static void OnLogMessage(const LogRecord& record);
    static void OnUnhandledException(const std::exception& error);
    static void OnUnobservedTaskException(const std::exception& error);

    /// Secrets are masked before the texts are cut, since a cut could take away what gives one away.
    static void SaveError(std::string type, std::string_view message, std::string_view stack);

private:
    void onCreate() override;
    void onDestroy() override;
};

/// Moves the reports of the engine's crash store into the queue. They stay in the store unless all were queued.
class NativeCrashReader final : public Component {
public:
    /// The first line that names a signal or an exception, or else the first line.
    static std::string ExtractSummary(std::string_view crashText);

private:
    void onCreate() override;
};

}  // namespace hollin
