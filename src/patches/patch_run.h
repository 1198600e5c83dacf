#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"

// How the patch downloaders report to the scripts, which poll a status and a message.

namespace hollin {

struct Fetched;

struct PatchStatus {
    enum : int {
        Running = 0,
        Done = 100,
        Resident = 1000,  ///< Marks the package that the walks skip.
        Failed = -1,
        WrongMd5 = -2,
        NotDownloaded = -3,
        NoAnswer = -4,
        RecordNotSaved = -5,
        WrongInnerVersion = -11,
        NeedsPassword = -12,
        WrongPassword = -13,
        UnreadableHead = -14,
    };
};

/// How a step ended. The default is success.
struct PatchOutcome {
    /// Runs `step`. An error that escapes it is logged, and is a failure with its text.
    static PatchOutcome of(const Callback<PatchOutcome()>& step);

    /// The same for writing the version record at the end of a batch.
    static PatchOutcome ofSavingRecord(const Action& save);

    /// A list or a head that neither server gave. The message shows `address`.
    static PatchOutcome notFetched(const Fetched& fetched, std::string_view address);

    /// A file that neither server gave. The scripts have their own message for that.
    static PatchOutcome notDownloaded() { return {PatchStatus::NotDownloaded}; }

    static PatchOutcome notSaved(const std::string& path, int byteCount, const std::exception& error);
    static PatchOutcome wrongMd5(std::string_view details);

    bool ok() const { return status == PatchStatus::Done; }

    int status = PatchStatus::Done;
    std::string message;
};

/// Shows a routine as running, and as failed when it is cut short, so that the scripts never poll for ever.
class PatchRun {
public:
    /// Whether starting the run empties the message of an earlier one.
    enum class Start { ClearsMessage, KeepsMessage };

    PatchRun(int& status, std::string& message, Start start = Start::ClearsMessage);
    PatchRun(const PatchRun&) = delete;
    ~PatchRun();

    /// False once it has ended, or a script has written another status.
    bool isRunning() const { return status_ == PatchStatus::Running; }

    void end(PatchOutcome outcome = {});

    /// Ends it with what `PatchOutcome::of` makes of the step.
    void endWith(const Callback<PatchOutcome()>& step) { end(PatchOutcome::of(step)); }

private:
    int& status_;
    std::string& message_;
};

/// Logs the line in debug mode.
void logPatchDebug(const std::string& line);

/// Whether a name from a list may enter a path. One that may not is logged.
bool acceptPatchName(const std::string& name);

}  // namespace hollin
