#include "resources/opt_res_updator.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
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

namespace hollin {
namespace {

constexpr const char* optionalFolder = "optionalres/";

std::string fileOf(const std::string& name) {
    return concat(optionalFolder, name, ".unz");
}

}  // namespace

void OptResUpdator::DoDownload(const StringArray& names, const IntArray& sizes) {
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
    if (downloadFiles.empty()) {
        run.finish(Done);
        co_return;
    }
    updateStatus = Downloading;
    for (std::size_t index = 0; index < downloadFiles.size(); ++index) {
        Status status = NotDownloaded;
        co_await downloadResource(downloadFiles[index], downloadm5dFiles[index], status);
        if (status != Done) {
            run.finish(status);
            co_return;
        }
    }
    run.finish(saveRecord());
}

void OptResUpdator::select() {
    for (int index = 0; index < optNames.size(); ++index) {
        const std::string name = optNames[index].value_or("");
        const std::string* md5 = AssetFileManager::optionalsTable.find(fileOf(name));
        if (md5 ? holdsVersion(*ResourceManager::optResVersion, name, *md5) : fetchedUnlisted_.contains(name)) {
            continue;
        }
        sumSize = wrappingAdd(sumSize, optSizes[index]);
        downloadFiles.push_back(name);
        downloadm5dFiles.push_back(md5 ? std::optional(*md5) : std::nullopt);
    }
}

Routine OptResUpdator::downloadResource(std::string name, std::optional<std::string> md5, Status& status) {
    if (!isSafeName(name)) {
        co_return;
    }
    const std::string path = concat(GameConfig::Platform(), "/", fileOf(name));
    const std::vector<std::string> urls = {AssetBundleUpdator::optUrl_1 + path, AssetBundleUpdator::optUrl_2 + path};
    for (const std::string& url : urls) {
        if (GameConfig::DebugMode) {
            Log::info("patch fileUrl=" + url);
        }
        Fetched fetched;
        co_await fetch(url, fetched);
        if (fetched.ok()) {
            status = store(name, md5, fetched.reply.data);
            co_return;
        }
    }
}

OptResUpdator::Status OptResUpdator::store(const std::string& name, const std::optional<std::string>& md5,
                                           const Bytes& data) {
    const std::string received = SimpleMD5::md5(data);
    if (md5 && *md5 != received) {
        errorMsg = concat(failureText("FILE_VERIFY_FAIL"), " name=", name, " MD5=", *md5, "/", received);
        return WrongMd5;
    }
    downloadSize = wrappingAdd(downloadSize, data.size());
    const std::string path = joinPath(GameConfig::cachePath(), fileOf(name));
    try {
        replaceFile(path, data);
    } catch (const IoError&) {
        errorMsg = formatFailure(failureText("SAVE_FILE_FAIL"), path, data.size());
        return NotWritten;
    }
    ResourceManager::optResVersion->set(name, md5.value_or(""));
    if (!md5) {
        fetchedUnlisted_.insert(name);
    }
    return Done;
}

OptResUpdator::Status OptResUpdator::saveRecord() {
    try {
        ResourceManager::SaveOptResVersion();
        return Done;
    } catch (const IoError& error) {
        Log::error(summaryOf(error));
        errorMsg = formatFailure(failureText("SAVE_FILE_FAIL"), "optionalres/__md5.txt", int{RecordNotSaved});
        return RecordNotSaved;
    }
}

}  // namespace hollin
