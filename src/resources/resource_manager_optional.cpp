#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/event_code.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "data/byte_stream.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/fetch.h"
#include "resources/resource_manager.h"
#include "resources/served_data.h"
#include "resources/version_record.h"

namespace hollin {
namespace {

constexpr std::string_view optionalFolder = "optionalres/";
constexpr const char* notOptional = "is not a optional file";
constexpr const char* notSaved = "optional file save failed";

std::string recordPath() {
    return concat(GameConfig::cachePath(), "/", optionalFolder, "__md5.txt");
}

VersionTable& loadedRecord() {
    if (!ResourceManager::optResVersion) {
        ResourceManager::LoadOptResVersion();
    }
    return *ResourceManager::optResVersion;
}

std::string localNameOf(const std::string& fileName) {
    return fileName.substr(fileName.starts_with('/') ? 1 : 0);
}

std::string urlOf(const std::string& resName, const std::string& fileName, bool isRetry) {
    using Updator = AssetBundleUpdator;
    if (Updator::downloadModel.empty()) {
        Updator::downloadModel = GameConfig::Platform();
    }
    const auto urls = mirroredUrls(Updator::optUrl_1, Updator::optUrl_2, Updator::downloadModel + fileName);
    const std::string& url = isRetry ? urls.back() : urls.front();
    if (GameConfig::DebugMode) {
        Log::info(concat("opt resUrl=", url, ",optUrl_1=", Updator::optUrl_1, ",optUrl_2=", Updator::optUrl_2));
        Log::info(concat("opt resName=", resName, ",resUrl=", url));
    }
    return url;
}

/// One attempt. `failure` is what the scripts are told if it is the last; it ends up empty after success.
Routine fetchAndStore(std::string resName, std::string fileName, bool isRetry, std::string& failure) {
    failure = "optional file download failed";
    Fetched fetched;
    co_await fetch(urlOf(resName, fileName, isRetry), fetched);
    if (!fetched.ok()) {
        co_return;
    }
    failure = notOptional;
    const std::string* listed = AssetFileManager::optionalsTable.find(localNameOf(fileName));
    if (!listed) {
        co_return;
    }
    const std::string md5 = *listed;

    failure = "optional file save failed2";
    co_await unpackOnWorker(fetched.reply.data);
    const std::string path = joinPath(GameConfig::cachePath(), localNameOf(fileName));
    if (!ResourceManager::unlistStoredOptRes(toLower(resName))) {
        co_return;
    }
    try {
        replaceFile(path, fetched.reply.data);
    } catch (const Error& error) {
        Log::error(error.what());
        co_return;
    }

    failure = notSaved;
    co_await nextFrame();
    if (fileExists(path)) {
        loadedRecord().set(toLower(resName), md5);
        ResourceManager::SaveOptResVersion();
        failure.clear();
    }
}

/// The entries of the record on the disk up to the first fault in it, which is logged.
void readRecord(VersionTable& table) {
    try {
        ByteStream stream(readFile(recordPath()));
        for (int left = readCount(stream); left > 0; --left) {
            const std::string name = stream.readString();
            table.add(name, stream.readString());
        }
    } catch (const Error& error) {
        Log::info(summaryOf(error));
    }
}

}  // namespace

void ResourceManager::LoadOptResVersion() {
    if (!optResVersion) {
        optResVersion.emplace();
    }
    if (!fileExists(recordPath())) {
        return;
    }
    optResVersion->clear();
    readRecord(*optResVersion);
}

bool ResourceManager::unlistStoredOptRes(const std::string& name) {
    VersionTable stored;
    if (fileExists(recordPath())) {
        readRecord(stored);
    }
    const auto save = [&stored] { replaceFile(recordPath(), encodeVersionPairs(stored)); };
    if (!unlistBeforeReplacing(stored, name, save)) {
        return false;
    }
    // The record in memory is left unloaded, for the first batch to load and to fetch the list with it.
    if (optResVersion) {
        optResVersion->remove(name);
    }
    return true;
}

void ResourceManager::SaveOptResVersion() {
    replaceFile(recordPath(), encodeVersionPairs(loadedRecord()));
}

int ResourceManager::checkOptionalFile(const std::string& name) {
    const std::string key = toLower(name);
    const std::string* md5 = AssetFileManager::optionalsTable.find(key + ".unz");
    if (!md5) {
        return 2;
    }
    return holdsVersion(loadedRecord(), key.substr(std::min(optionalFolder.size(), key.size())), *md5) ? 1 : 0;
}

void ResourceManager::doRequestRes(std::string resName, std::string fileName, int retryCount) {
    GameMain::instance->startRoutine(requestRes(resName, fileName, retryCount));
}

Routine ResourceManager::requestRes(std::string resName, std::string fileName, int retryCount) {
    std::string failure = notOptional;
    if (isSafeName(localNameOf(fileName))) {
        const bool isRetry = retryCount > 0;
        co_await fetchAndStore(resName, fileName, isRetry, failure);
        if (!isRetry && !failure.empty() && failure != notOptional) {
            co_await fetchAndStore(resName, fileName, true, failure);
        }
    }
    if (failure.empty()) {
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_REQUEST_RES_OK, resName});
    } else {
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_REQUEST_RES_FAILED, failure, resName});
    }
}

Routine ResourceManager::optResRequest() {
    while (true) {
        co_await until([] { return !optResRequests.empty(); });
        const OptResRequest request = optResRequests.front();
        optResRequests.pop_front();
        co_await requestRes(request.resName, request.fileName, 0);
    }
}

}  // namespace hollin
