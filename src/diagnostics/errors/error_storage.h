#pragma once

#include <vector>

#include "diagnostics/errors/error_data.h"

namespace hollin {

/// The queue of reports that wait for their upload, a file each. Any thread may use it, and damaged files stop nothing.
class ErrorStorage {
public:
    static constexpr int MaxQueueSize = 20;

    static std::string QueueDir();

    /// Says whether the report is on the disk; a failure is logged. A repeat of a queued report takes over its file and
    /// its id.
    static bool Save(ErrorData data);

    /// True on a thread that is inside `Save`.
    static bool isSaving();

    static std::vector<ErrorData> LoadAll();
    static void Delete(const std::string& id);

    /// Keeps the newest reports.
    static void EnforceQueueLimit();

    /// Equal for reports of one type whose messages and stacks begin alike.
    static std::string ComputeFingerprint(const ErrorData& data);

    /// At most `maxLen` UTF-16 units.
    static std::string Truncate(std::string_view s, int maxLen);
};

}  // namespace hollin
