/*
 * Brings one updated file from its URL to disk and into the versions table. run goes through
 * receiving, verifying, writing and committing, and each stage needs the success of the one
 * before. A failure is kept in outcome_ until reportFailure turns it into a status, a message and
 * a log line. The progress and the status live in static fields of AssetBundleUpdator, which all
 * steps share.
 */
#include "resources/file_step.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/simple_md5.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/run_status.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr int downloadFailed = -2;
constexpr int verifyFailed = -3;

void fail(int status, const std::string& message) {
    AssetBundleUpdator::updateStatus = status;
    AssetBundleUpdator::updateErrorMessage = message;
}

void showProgress(std::int64_t bytes) {
    AssetBundleUpdator::updateFinishSize = truncateToInt(static_cast<double>(bytes));
}

}  // namespace

// The finished size is captured here as the baseline of this step, so a step must be constructed
// after the earlier ones have added their bytes. savePath_ uses the member path_, since the
// parameter has been moved from.
FileStep::FileStep(std::string url, std::string path, std::string md5, std::optional<std::int64_t> listedSize)
    : url_(std::move(url)),
      path_(std::move(path)),
      md5_(std::move(md5)),
      listedSize_(listedSize),
      savePath_(AssetFileManager::downloadPath + path_),
      oldDownloadSize_(AssetBundleUpdator::updateFinishSize) {}

Routine FileStep::run() {
    co_await receive();
    if (reply_.ok() && verifyAndUnwrap() && write()) {
        co_await nextFrame();
        co_await commit();
    }
    if (!isStored()) {
        // Takes back the bytes shown while receiving: with a baseline of 1000 and 300 received, a
        // failed step returns to 1000.
        showProgress(oldDownloadSize_);
    }
}

Routine FileStep::receive() {
    WebRequest request =
        WebRequest::send({.url = url_, .expectedSize = boundForListedSize(listedSize_), .keepsErrorBody = false});
    // The body runs before the test, so at least one frame passes and the bytes of the last frame
    // are shown as well.
    do {
        co_await nextFrame();
        showProgress(oldDownloadSize_ + request.downloadedBytes());
    } while (!request.isDone());
    reply_ = request.takeReply();
}

bool FileStep::verifyAndUnwrap() {
    // The digest covers the bytes as received, before unwrapping, so the listed MD5 must be that
    // of the wrapped file.
    receivedMd5_ = SimpleMD5::md5(reply_.data);
    if (receivedMd5_ != md5_) {
        outcome_ = Outcome::WrongMd5;
        return false;
    }
    try {
        // Stands before any use of the path on disk. An Error from here to the end of the block
        // leaves outcome_ as it was and puts its message in reply_.error, which reportFailure logs
        // in its first branch.
        requireSafeName(path_);
        downData_ = unwrapped(reply_.data, path_);
        AssetBundleManager::checkUpdatedFile(path_, downData_);
        return true;
    } catch (const Error& error) {
        reply_.error = error.what();
        return false;
    }
}

bool FileStep::write() {
    AssetBundleManager::OnFileBeginUpdate(path_);
    // Comes before the replacement, so a failure here leaves the stored file untouched.
    if (!AssetBundleUpdator::unlistReplacedFile(path_)) {
        outcome_ = Outcome::NotRecorded;
        return false;
    }
    try {
        replaceFile(savePath_, downData_);
        return true;
    } catch (const IoError& error) {
        Log::error(error.what());
        outcome_ = Outcome::NotWritten;
        return false;
    }
}

Routine FileStep::commit() {
    if (!fileExists(savePath_)) {
        outcome_ = Outcome::Missing;
        co_return;
    }
    // The scripts have their marker, which repeats the entry. Nothing but the entry vouches for the map files.
    const bool recordsLast = AssetBundleManager::isMapPackage(path_);
    bool applied = false;
    // An ordinary file is recorded first and applied afterwards; a map package is applied first
    // and recorded only if that worked. Either way record runs at most once.
    if (recordsLast || record()) {
        co_await AssetBundleManager::applyUpdatedFile(path_, applied);
    }
    if (applied && (!recordsLast || record())) {
        outcome_ = Outcome::Stored;
    } else {
        outcome_ = Outcome::NotRecorded;
        // Also needed when saving failed, because record has by then put the entry into the table
        // in memory.
        forget();
    }
}

bool FileStep::record() {
    AssetFileManager::versionsTable.set(path_, md5_);
    try {
        AssetBundleUpdator::SaveVersions();
    } catch (const IoError& error) {
        Log::error(error.what());
        return false;
    }
    SLog::info(concat("download over ", url_, ", file=", savePath_, ", size=", downData_.size()));
    // Counts the received size, not the unwrapped one: a baseline of 1000 and 400 received bytes
    // that unwrap to 900 give 1400.
    showProgress(std::int64_t{oldDownloadSize_} + reply_.data.size());
    return true;
}

/// The file is sound and stays; without its entry the next check lists it again.
void FileStep::forget() const {
    // The entry leaves the table first, so that the save writes the list without it.
    AssetFileManager::versionsTable.remove(path_);
    runGuarded(AssetBundleUpdator::SaveVersions);
}

// Meant for a step that is not stored: a stored one would fall into the last branch. A wrong
// digest gives status -3, every other failure -2.
void FileStep::reportFailure() const {
    if (outcome_ == Outcome::NotReceived) {
        fail(downloadFailed, failureText("DOWNLOAD_FILE_FAIL") + path_);
        SLog::error(concat("download fail ", excerptOf(url_), " ", downloadFailed, " errMsg", excerptOf(reply_.error)));
    } else if (outcome_ == Outcome::WrongMd5) {
        const std::string verifyText = failureText("FILE_VERIFY_FAIL");
        const std::string digests = concat(", MD5=", receivedMd5_, "/", md5_);
        fail(verifyFailed, concat(verifyText, url_, ",", verifyFailed, digests));
        SLog::error(concat("download verify fail ", verifyFailed, " ", verifyText, excerptOf(url_), digests,
                           " downData.Length=", reply_.data.size()));
    } else {
        const std::string text =
            outcome_ == Outcome::NotWritten ? failureText("DOWNLOAD_FILE_FAIL") + "_2" : failureText("SAVE_FILE_FAIL");
        fail(downloadFailed, formatFailure(text, url_, downData_.size()));
        SLog::error(concat(formatFailure(text, excerptOf(url_), downData_.size()), " ", downloadFailed));
        // NotRecorded is left out because the file itself was written properly; NotWritten and
        // Missing are passed on with both paths.
        if (outcome_ != Outcome::NotRecorded) {
            runGuarded([&] { AssetBundleUpdator::onUpdateFailed(path_, savePath_); });
        }
    }
}

}  // namespace hollin
