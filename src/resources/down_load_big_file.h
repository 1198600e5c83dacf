#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "base/callback.h"

namespace hollin {

/// Lets a download fail 15 times within 15 seconds of a first failure.
class RetryWindow {
public:
    /// Counts a failure at `now`, in seconds, and says whether another attempt may follow.
    bool allowsRetry(double now);

private:
    std::optional<double> time0_;
    int requestCount_ = 0;
};

/// Downloads a new application package on a thread of its own. It writes a temporary file, resumes that with a range
/// request, also in a later run, and gives it the final name once it is whole.
///
/// Any thread may read the progress; everything else is for the main thread. Destroying it, or quitting, stops it.
class DownLoadBigFile {
public:
    enum State : int { Idle = 0, Downloading = 1, Complete = 2, GivenUp = -2 };

    static constexpr int blockSize = 1 << 20;

    /// The file is named after the end of the URL, in the folder `savePath`.
    DownLoadBigFile(std::string url, const std::string& savePath);

    /// Also shows the progress window. Throws a StateError unless the download is idle. `callback` is not used.
    /// A URL that can never work is logged and leaves it idle, since a download that was given up is started again.
    void start(const Action& callback = nullptr);

    /// From 0 to 1.
    float getProcess() const;
    std::int64_t getCurrentLength() const { return currentLength; }
    std::int64_t GetLength() const { return fileLength; }

    const std::string fileURL;
    const std::string saveFile;
    const std::string tmpFileName;

    std::atomic<std::int64_t> currentLength = 0;
    std::atomic<std::int64_t> fileLength = 0;  ///< 0 until an answer has said it.
    std::atomic<int> state = Idle;

private:
    class Attempt;

    void Download(const std::stop_token& stop);

    /// A temporary file that another address began is removed, or this package would be finished with its bytes. The
    /// address is kept beside the temporary file until the package is whole.
    void claimTemporaryFile() const;
    std::string addressFile() const { return tmpFileName + ".url"; }

    /// Shared only so that the shut-down hook can tell whether it still exists.
    std::shared_ptr<std::jthread> downloadThread_;
};

}  // namespace hollin
