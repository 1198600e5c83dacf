#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/game_config.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "platform/sdk_base.h"
#include "platform/sdk_mgr.h"
#include "resources/down_load_big_file.h"
#include "resources/download_mgr.h"

namespace hollin {
namespace {

constexpr float progressSeconds = 1;
constexpr float firstRestartPause = 4;
constexpr float longestRestartPause = 60;

void showProgress(std::int64_t current, std::int64_t total, float fraction) {
    DownloadMgr::Instance().SetDownloadApkProgress(static_cast<float>(current), static_cast<float>(total), fraction);
}

/// A file that cannot be removed cannot be written either, and the download reports that itself.
void forgetPartOfAnotherPackage(const std::string& temporaryFile) {
    try {
        removeFile(temporaryFile);
    } catch (const IoError& error) {
        Log::warning(error.what());
    }
}

}  // namespace

void SDKMgr::StartUpdateGame(Text url) {
    updateUrl = url;
    restartPause_ = 0;
    UpdateGame();
}

void SDKMgr::UpdateGame() {
    restartTime_.reset();
    if (updateUrl.empty()) {
        return;
    }
    std::unique_ptr<DownLoadBigFile> next = std::make_unique<DownLoadBigFile>(updateUrl, GameConfig::cachePath());
    // The running download is ended before the new one starts, since both may write the same temporary file. What a
    // package of another address left in it must not become the start of this one.
    if (dbf && dbf->fileURL != next->fileURL && dbf->tmpFileName == next->tmpFileName) {
        dbf = nullptr;
        forgetPartOfAnotherPackage(next->tmpFileName);
    }
    dbf = std::move(next);
    dbf->start();
    printTime = Time::realtimeSinceStartup();
}

bool SDKMgr::pollDownload() {
    restartWhenDue();
    const int state = dbf ? dbf->state.load() : DownLoadBigFile::Idle;
    if (state == DownLoadBigFile::Downloading && Time::realtimeSinceStartup() - printTime > progressSeconds) {
        printTime = Time::realtimeSinceStartup();
        showProgress(dbf->getCurrentLength(), dbf->GetLength(), dbf->getProcess());
    } else if (state == DownLoadBigFile::Complete) {
        // Dropped first, so that an installer that fails is not asked again in every frame.
        const std::unique_ptr<DownLoadBigFile> finished = std::move(dbf);
        restartPause_ = 0;
        showProgress(finished->GetLength(), finished->GetLength(), 1);
        Log::warning(formatText("下载完成.____.download finished____{0}", excerptOf(updateUrl)));
        if (mSdkApi) {
            mSdkApi->UpdateGame(finished->saveFile);
        }
    } else if (state < 0) {
        Log::error("下载更新软件.download dbf.state < 0");
        dbf = nullptr;
        scheduleRestart();
    }
    return state == DownLoadBigFile::Complete;
}

void SDKMgr::restartWhenDue() {
    if (restartTime_ && Time::realtimeSinceStartup() >= *restartTime_) {
        UpdateGame();
    }
}

/// The download resumes from its temporary file, so a failure of the network costs only the pause. One that no retry
/// mends, such as a folder at the package's path, restarts once a minute at most.
void SDKMgr::scheduleRestart() {
    restartPause_ = restartPause_ == 0 ? firstRestartPause : std::min(restartPause_ * 2, longestRestartPause);
    restartTime_ = Time::realtimeSinceStartup() + restartPause_;
}

}  // namespace hollin
