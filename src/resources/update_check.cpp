#include <climits>

#include "base/text.h"
#include "core/event_code.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "data/byte_stream.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/fetch.h"
#include "resources/run_status.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr int checkFailed = -2;

struct Operations {
    void add(std::string kind, std::string path, std::string md5) {
        kinds.push_back(std::move(kind));
        paths.push_back(std::move(path));
        md5s.push_back(std::move(md5));
    }

    void addUpdate(std::string path, std::string md5, int size) {
        // A list that gives no size writes 0 or less, which bounds nothing. A path listed twice is fetched twice;
        // either download may bring the larger file.
        if (size > 0) {
            std::int64_t& listed = sizes[path];
            listed = std::max<std::int64_t>(listed, size);
        }
        totalSize += size;
        add("update", std::move(path), std::move(md5));
    }

    std::vector<std::string> kinds;
    std::vector<std::string> paths;
    std::vector<std::string> md5s;
    std::unordered_map<std::string, std::int64_t> sizes;
    std::int64_t totalSize = 0;
};

Operations operationsFor(const Bytes& serverList, const VersionTable& local) {
    Operations operations;
    // An entry of `local` is known by the address of its value, which spares a copy of every path.
    std::unordered_set<const std::string*> stillServed;
    stillServed.reserve(local.size());
    ByteStream stream(serverList);
    stream.readInt();
    for (int left = readCount(stream); left > 0; --left) {
        std::string path = readSafeName(stream);
        std::string md5 = stream.readString();
        const int size = readCount(stream);
        if (path == AssetFileManager::VERSION_CONFIG) {
            continue;
        }
        const std::string* held = local.find(path);
        stillServed.insert(held);
        if (!held || *held != md5) {
            operations.addUpdate(std::move(path), std::move(md5), size);
        }
    }
    for (const auto& [path, md5] : local) {
        if (!stillServed.contains(&md5)) {
            operations.add("delete", path, "");
        }
    }
    return operations;
}

void reportCheck(const LuaFunction& callback, const std::string& text) {
    if (callback) {
        callback();
    } else {
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_CHECK_UPDATE_CALLBACK, text});
    }
}

}  // namespace

void AssetBundleUpdator::CheckUpdateAsync(std::string url, std::string url2, std::string projectName, std::string model,
                                          LuaFunction callback) {
    GameMain::instance->startRoutine(CheckUpdate(url, url2, projectName, model, callback));
}

void AssetBundleUpdator::CheckUpdateAsync2(std::string url, std::string url2, std::string projectName,
                                           std::string model) {
    CheckUpdateAsync(url, url2, projectName, model, nullptr);
}

Routine AssetBundleUpdator::CheckUpdate(std::string url, std::string url2, std::string projectName, std::string model,
                                        LuaFunction callback) {
    updateErrorMessage = GameConfig::getScriptText("UPDATE_FAIL");
    RunGuard run(updateStatus, checkFailed);
    downloadURL = url;
    altDownloadURL = url2;
    downloadProjectName = projectName;
    downloadModel = model;
    resetForCheck();

    const BodyCheck compare = [](const Bytes& body) { compareWithServer(unwrapped(body, "the version list")); };
    Fetched fetched;
    for (const std::string& listUrl : mirroredUrls(url, url2, serverPathOf(AssetFileManager::VERSION_CONFIG))) {
        Log::info("versions2.xml=" + listUrl);
        co_await fetch(listUrl, fetched, compare);
        if (fetched.ok()) {
            run.finish(1);
            reportCheck(callback, "ok");
            co_return;
        }
    }
    run.finish(checkFailed);
    SLog::error(concat("Get server update time failed: ", excerptOf(fetched.reply.error), " ", checkFailed, "/",
                       excerptOf(fetched.url)));
    updateErrorMessage = concat(failureText("UPDATE_TIME_CHECK_ERROR"), fetched.reply.error, " / ", fetched.url);
    reportCheck(callback, updateErrorMessage);
}

void AssetBundleUpdator::compareWithServer(const Bytes& list) {
    Operations operations = operationsFor(list, AssetFileManager::versionsTable);
    ops = std::move(operations.kinds);
    opPaths = std::move(operations.paths);
    opMd5s = std::move(operations.md5s);
    listedSizes_ = std::move(operations.sizes);
    updateTotalSize = static_cast<int>(std::min<std::int64_t>(operations.totalSize, INT_MAX));
}

std::optional<std::int64_t> AssetBundleUpdator::listedSizeOf(const std::string& path) {
    const auto listed = listedSizes_.find(path);
    return listed == listedSizes_.end() ? std::nullopt : std::optional(listed->second);
}

void AssetBundleUpdator::resetForCheck() {
    serverUpdateTime.clear();
    listedSizes_.clear();
    clearOperations();
    updateTotalSize = 0;
    updateFinishSize = 0;
    pendingChanges.clear();
    pendingChangeFiles.clear();
    pendingChangeDatas.clear();
    totalChanges = 0;
    versionChangeCount = 0;
    downloadingAssetBundles.clear();
}

void AssetBundleUpdator::clearOperations() {
    ops = nullptr;
    opPaths = nullptr;
    opMd5s = nullptr;
}

std::string AssetBundleUpdator::serverPathOf(const std::string& file) {
    return concat(downloadProjectName, "/", downloadModel, "/", file);
}

}  // namespace hollin
