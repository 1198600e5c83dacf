/*
 * Brings a batch of optional resources up to date, one file after another, in a single routine.
 * `DoDownload` checks the batch, puts it into static fields and starts that routine, which makes
 * sure that the version record and the server's list are at hand. `select` then picks what is not
 * current, and each pick is fetched, checked against its MD5 text, written and entered in the
 * record, which is saved once at the end. The steps talk through `updateStatus` and `errorMsg`: a
 * negative status ends the batch at the first resource that fails.
 */
#include "resources/opt_res_updator.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/event_code.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "data/simple_md5.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/fetch.h"
#include "resources/resource_manager.h"
#include "resources/run_status.h"
#include "resources/version_record.h"

namespace hollin {
namespace {

constexpr const char* optionalFolder = "optionalres/";

std::string fileOf(const std::string& name) {
    return concat(optionalFolder, name, ".unz");
}

std::string recordFailure() {
    return formatFailure(failureText("SAVE_FILE_FAIL"), "optionalres/__md5.txt", int{OptResUpdator::RecordNotSaved});
}

}  // namespace

void OptResUpdator::DoDownload(const StringArray& names, const IntArray& sizes) {
    // The sizes go with the names one by one; a batch that lacks some would fail as if a server lacked a file.
    if (names.length() != sizes.length()) {
        throw ArgumentError(
            concat("a batch of optional resources has ", names.length(), " names and ", sizes.length(), " sizes"));
    }
    // Nothing above this point has touched the shared fields, so a refused batch leaves the
    // results of the last one as they were.
    GameMain& host = *GameMain::instance;
    errorMsg.clear();
    downloadFiles.clear();
    downloadm5dFiles.clear();
    sumSize = 0;
    downloadSize = 0;
    AssetBundleUpdator::optUrl_1 = GameConfig::getConfig("opturl_1");
    AssetBundleUpdator::optUrl_2 = GameConfig::getConfig("opturl_2");
    optNames = names.data;
    optSizes = sizes.data;
    host.startRoutine(DoDownload2());
}

Routine OptResUpdator::DoDownload2() {
    RunGuard run(updateStatus, NotDownloaded);
    // Worked out before the record is loaded below, because loading fills `optResVersion` and
    // would change the answer.
    const bool needsList = !ResourceManager::optResVersion || !AssetBundleUpdator::hasOptionalList();
    if (!ResourceManager::optResVersion) {
        ResourceManager::LoadOptResVersion();
    }
    if (needsList) {
        std::string error;
        co_await AssetBundleUpdator::fetchOptionalList(optionalFolder, error);
        if (!error.empty()) {
            errorMsg = "可选资源描述文件下载错误。";
            run.finish(NoList);
            co_return;
        }
        runGuarded([] { LuaScriptMgr::SendEventToLua({EventCode::EVENT_REQUEST_OPT_DESC, ""}); });
        updateStatus = ListRegistered;
    }
    select();
    // With everything current the batch is done at once, and the record is not written again.
    if (downloadFiles.empty()) {
        run.finish(Done);
        co_return;
    }
    updateStatus = Downloading;
    for (std::size_t index = 0; index < downloadFiles.size(); ++index) {
        // Copies, since the scripts may start another batch while this one waits.
        const std::string name = downloadFiles[index];
        const std::optional<std::string> md5 = downloadm5dFiles[index];
        co_await DoDownload2(AssetBundleUpdator::optUrl_1, name, md5);
        // Success leaves the status at 20, so a negative value can only mean a failure. A wrong
        // MD5, for example, gives -2, and the names after it are not tried.
        if (updateStatus < 0) {
            run.finish(updateStatus);
            co_return;
        }
        // Entered only after the file is written. `store` took the old entry out beforehand, so a
        // failed write leaves the name without one. The entry stays in memory until `saveRecord`.
        // A resource that the list lacks gets an empty text here, and `fetchedUnlisted_` is what
        // keeps it from being fetched again.
        ResourceManager::optResVersion->set(name, md5.value_or(""));
        if (!md5) {
            fetchedUnlisted_.insert(name);
        }
    }
    run.finish(saveRecord());
}

void OptResUpdator::select() {
    for (int index = 0; index < optNames.size(); ++index) {
        const std::string name = optNames[index].value_or("");
        const std::string* md5 = AssetFileManager::optionalsTable.find(fileOf(name));
        // A listed resource is skipped when the record holds the listed version, an unlisted one
        // when this run has already fetched it. With sizes 100, 250 and 50 and the second resource
        // current, `sumSize` becomes 150 and two names are queued. Both vectors grow together,
        // since the batch reads them by the same index.
        if (md5 ? holdsVersion(*ResourceManager::optResVersion, name, *md5) : fetchedUnlisted_.contains(name)) {
            continue;
        }
        sumSize = wrappingAdd(sumSize, optSizes[index]);
        downloadFiles.push_back(name);
        downloadm5dFiles.push_back(md5 ? std::optional(*md5) : std::nullopt);
    }
}

Routine OptResUpdator::DoDownload2(std::string downloadUrl, std::optional<std::string> name,
                                   std::optional<std::string> localMd5) {
    const std::string resource = name.value_or("");
    std::vector<std::string> bases = {downloadUrl};
    // Only the first attempt, the one on the primary base, falls back on the secondary.
    if (downloadUrl == AssetBundleUpdator::optUrl_1) {
        bases.push_back(AssetBundleUpdator::optUrl_2);
    }
    // Without bases the loop below does nothing, so an unsafe name never becomes part of a URL or
    // a path and ends as `NotDownloaded`.
    if (!isSafeName(resource)) {
        Log::error("skipped the unsafe optional resource name " + quotedExcerptOf(resource));
        bases.clear();
    }
    for (const std::string& base : bases) {
        const std::string url = concat(base, GameConfig::Platform(), "/", fileOf(resource));
        if (GameConfig::DebugMode) {
            Log::info("patch fileUrl=" + url);
        }
        Fetched fetched;
        co_await fetch(url, fetched);
        // The first base that answers settles the matter: a wrong MD5 or a failed write is
        // reported without asking the secondary base.
        if (fetched.ok()) {
            const Status status = store(resource, localMd5, fetched.reply.data);
            if (status != Done) {
                updateStatus = status;
            }
            co_return;
        }
    }
    updateStatus = NotDownloaded;
    errorMsg.clear();
}

OptResUpdator::Status OptResUpdator::store(const std::string& name, const std::optional<std::string>& md5,
                                           const Bytes& data) {
    // Checked before anything is changed, so a body with the wrong MD5 leaves the stored file and
    // its entry as they were.
    const std::string received = SimpleMD5::md5(data);
    if (md5 && *md5 != received) {
        errorMsg = concat(failureText("FILE_VERIFY_FAIL"), " name=", name, " MD5=", *md5, "/", received);
        return WrongMd5;
    }
    // Counts the bytes received, even if the write below fails, whereas `sumSize` adds up the
    // sizes that the scripts gave.
    downloadSize = wrappingAdd(downloadSize, data.size());
    const std::string path = joinPath(GameConfig::cachePath(), fileOf(name));
    // Has to come before the file is replaced. If the application stopped between the two steps in
    // the other order, the record on the disk would still give the old version for the new
    // content.
    if (!ResourceManager::unlistStoredOptRes(name)) {
        errorMsg = recordFailure();
        return RecordNotSaved;
    }
    try {
        replaceFile(path, data);
    } catch (const IoError&) {
        errorMsg = formatFailure(failureText("SAVE_FILE_FAIL"), path, data.size());
        return NotWritten;
    }
    return Done;
}

// By now the files are on the disk, so a failure here concerns the record alone.
OptResUpdator::Status OptResUpdator::saveRecord() {
    try {
        ResourceManager::SaveOptResVersion();
        return Done;
    } catch (const IoError& error) {
        Log::error(summaryOf(error));
        errorMsg = recordFailure();
        return RecordNotSaved;
    }
}

}  // namespace hollin
