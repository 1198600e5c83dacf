#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/game_main.h"
#include "core/util.h"
#include "data/async_util.h"
#include "data/my_task.h"
#include "data/simple_md5.h"
#include "diagnostics/slog.h"
#include "engine/host/application.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/fetch.h"
#include "resources/version_record.h"

namespace hollin {
namespace {

constexpr int changesPerSave = 50;
constexpr float saveDelay = 10;
constexpr float waiterInterval = 0.2f;

Routine writeOnWorker(std::string path, Bytes data, bool& written) {
    const Action write = [path, data] { replaceFile(path, data); };
    const auto task = std::make_shared<MyTask>("WriteFileAsync", write);
    co_await task->Excute();
    written = task->state == MyTaskState::Done;
}

Routine awaitOtherDownload(std::string name, Array<Any> output) {
    while (AssetBundleUpdator::downloadingAssetBundles.contains(name)) {
        co_await seconds(waiterInterval);
    }
    if (fileExists(AssetFileManager::downloadPath + name) ||
        fileExists(joinPath(Application::facts().persistentDataPath, name))) {
        output[0] = name;
    }
}

/// Takes a listed name's entry out of the version list, and saves the list on the worker, which replaces the file only
/// after that: a kill in between leaves the file unlisted, to be fetched again. False, with the entry back, when the
/// list could not be saved; the file must then stay as it is. A name without an entry needs no save.
Routine unlistOnWorker(std::string name, bool& unlisted) {
    VersionTable& table = AssetFileManager::versionsTable;
    const std::string* listed = table.find(name);
    if (!listed) {
        unlisted = true;
        co_return;
    }
    const std::string replacedMd5 = *listed;
    table.remove(name);
    co_await AssetBundleUpdator::saveVersionsOnWorker(unlisted);
    // Unless something has recorded the name meanwhile, the stored list still vouches for the file.
    if (!unlisted && !table.contains(name)) {
        table.set(name, replacedMd5);
    }
}

Routine recordVersion(std::string name, Bytes received) {
    if (name.ends_with(".dat")) {
        AssetFileManager::versionsTable.set(name, SimpleMD5::md5(received));
        co_return;
    }
    const std::string path = AssetFileManager::downloadPath + name;
    const auto md5 = Array<std::optional<std::string>>::ofLength(1);
    co_await AsyncUtil::MD5FileAsync(path, md5);
    AssetFileManager::versionsTable.set(name, md5[0] ? *md5[0] : Util::md5file(path));
}

}  // namespace

Routine AssetBundleUpdator::DownloadRemoteAssetBundle(std::string name, Array<Any> output) {
    if (!isSafeName(name)) {
        SLog::info("download fail: " + excerptOf(name));
        co_return;
    }
    if (!downloadingAssetBundles.insert(name).second) {
        co_await awaitOtherDownload(name, output);
        co_return;
    }
    const ScopeExit release([&name] { downloadingAssetBundles.erase(name); });

    const std::vector<std::string> urls = {downloadURL + serverPathOf(name), altDownloadURL + serverPathOf(name)};
    SLog::info("Try download " + urls.front());
    Fetched fetched;
    co_await fetchFirst(urls, fetched, nullptr, boundForListedSize(listedSizeOf(name)));
    if (!fetched.ok()) {
        SLog::info("download fail: " + excerptOf(fetched.url));
        co_return;
    }
    // The scripts may fetch a listed file too.
    bool unlisted = false;
    co_await unlistOnWorker(name, unlisted);
    bool stored = false;
    if (unlisted) {
        co_await doFileUpdateAsync(name, fetched.reply.data, stored);
    }
    if (!stored) {
        SLog::info("save fail: " + excerptOf(fetched.url));
        co_return;
    }
    co_await recordVersion(name, fetched.reply.data);
    if (++versionChangeCount >= changesPerSave) {
        versionChangeCount = 0;
        co_await SaveVersionsAsync();
    } else {
        GameMain::instance->startRoutine(CheckSaveVersions());
    }
    output[0] = name;
    SLog::info(concat("Download ok: ", AssetFileManager::downloadPath, name));
}

Routine AssetBundleUpdator::doFileUpdateAsync(std::string path, Bytes data, bool& stored) {
    const std::string fullPath = joinSafeName(AssetFileManager::downloadPath, path);
    if (!AssetFileManager::IsZEKLZ(data)) {
        co_await writeOnWorker(fullPath, data, stored);
        co_return;
    }
    const std::string container = fullPath + "____tmp";
    bool written = false;
    co_await writeOnWorker(container, data, written);
    if (written) {
        const auto unpacked = Array<bool>::ofLength(1);
        co_await AsyncUtil::LZMADecompressFileAsync(container, fullPath, unpacked);
        stored = unpacked[0];
        removeFile(container);
    }
}

Routine AssetBundleUpdator::CheckSaveVersions() {
    co_await seconds(saveDelay);
    if (versionChangeCount > 0) {
        versionChangeCount = 0;
        co_await SaveVersionsAsync();
    }
}

}  // namespace hollin
