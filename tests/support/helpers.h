#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/callback.h"
#include "engine/host/log.h"

namespace hollin {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The message of the error that `action` throws; "no error" when it throws none.
std::string errorOf(const Action& action);

/// Blanks are skipped.
Bytes fromHex(std::string_view hex);

/// A path in this test's own folder, which is removed when the test ends.
std::string scratchPath(std::string_view name);

void runFrames(int count);

/// How many bytes the process has handed to `write` so far, from any thread, to files, pipes and terminals alike.
std::int64_t bytesWrittenByProcess();

/// Runs frames until the condition holds. For work on other threads: it fails the test after 30 s on the wall clock.
void runFramesUntil(const Callback<bool()>& condition);

/// Collects what any thread logs while it exists.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    std::vector<LogRecord> records() const;
    std::vector<std::string> messages() const;

    /// The messages of errors, assertions and exceptions.
    std::vector<std::string> errors() const;

private:
    struct Records;

    std::shared_ptr<Records> records_;
    Log::Hook hook_;
};

}  // namespace hollin
