#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hollin {

struct CrashReport {
    std::int64_t unixMilliseconds = 0;
    std::string text;  ///< A line that names the signal, then the native stack.
};

/// The reports of runs that died of a signal, kept in the persistent data folder until someone removes them.
class CrashStore {
public:
    /// From now on a fatal signal leaves a report, and then ends the process as it would have. Call it on the main
    /// thread and before a Java host starts, which passes on the signals that are not its own. It does nothing in a
    /// sanitizer build, whose reports say more.
    static void install();

    /// For a process that is about to abort and has already told why.
    static void skipReport();

    /// Oldest first. Both throw an IoError when the store cannot be read or changed.
    static std::vector<CrashReport> reports();
    static void removeAll();
};

}  // namespace hollin
