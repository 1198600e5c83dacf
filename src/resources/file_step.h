#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "engine/web/web_request.h"

namespace hollin {

/// One attempt of the download run at one file: fetch, verify, write, record, and let the bundle manager react.
/// It is a local of the routine that awaits `run`.
class FileStep {
public:
    /// A body past the bound of `listedSize`, the size that the server's list gives, is refused as it arrives.
    FileStep(std::string url, std::string path, std::string md5, std::optional<std::int64_t> listedSize);

    Routine run();

    bool isStored() const { return outcome_ == Outcome::Stored; }

    /// For a last attempt that failed: logs, sets the status and the message, and cleans up.
    void reportFailure() const;

private:
    enum class Outcome { NotReceived, WrongMd5, NotWritten, Missing, NotRecorded, Stored };

    Routine receive();
    bool verifyAndUnwrap();
    bool write();
    bool record();
    Routine commit();
    void forget() const;

    std::string url_;
    std::string path_;
    std::string md5_;
    std::optional<std::int64_t> listedSize_;
    std::string savePath_;
    int oldDownloadSize_;
    WebReply reply_;
    std::string receivedMd5_;
    Bytes downData_;
    Outcome outcome_ = Outcome::NotReceived;
};

}  // namespace hollin
