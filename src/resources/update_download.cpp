#include "base/scope_exit.h"
#include "core/game_main.h"
#include "data/tool_utils.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/file_step.h"
#include "resources/run_status.h"
#include "resources/version_record.h"

namespace hollin {
namespace {

constexpr int downloadFailed = -2;

}  // namespace

void AssetBundleUpdator::DoDownloadAsync() {
    GameMain::instance->startRoutine(DoDownload());
}

Routine AssetBundleUpdator::DoDownload() {
    RunGuard run(updateStatus, downloadFailed);
    if (!ops) {
        throw StateError("there is nothing to download without a successful update check");
    }
    replacing_ = false;
    // However the run ends, the files that it has not replaced are listed again.
    const ScopeExit relist([] { listWithheldEntries(); });
    for (int index = 0; index < ops.size(); ++index) {
        if (ops[index] == "delete") {
            AssetFileManager::versionsTable.remove(opPaths[index]);
            SLog::info(concat("delete ", opPaths[index], " ok"));
            continue;
        }
        bool stored = false;
        co_await DoDownload2(index, stored);
        if (!stored) {
            run.finish(updateStatus < 0 ? updateStatus : downloadFailed);
            co_return;
        }
    }
    SaveVersions();
    SLog::info("download over");
    clearOperations();
    run.finish(1);
}

Routine AssetBundleUpdator::DoDownload2(int index, bool& stored) {
    const std::string path = opPaths[index];
    const std::string md5 = opMd5s[index];
    const std::optional<std::int64_t> size = listedSizeOf(path);
    std::optional<FileStep> step(std::in_place, downloadURL + serverPathOf(path), path, md5, size);
    co_await step->run();
    if (!step->isStored() && !altDownloadURL.empty()) {
        step.emplace(altDownloadURL + serverPathOf(path), path, md5, size);
        co_await step->run();
    }
    stored = step->isStored();
    if (!stored) {
        step->reportFailure();
    }
}

bool AssetBundleUpdator::unlistReplacedFile(const std::string& path) {
    if (!replacing_ && !withholdReplacedEntries()) {
        return false;
    }
    // No save has listed a withheld file since the run began to replace files.
    if (withheld_.erase(path) > 0) {
        AssetFileManager::versionsTable.remove(path);
        return true;
    }
    // Something has recorded the file since, or the run replaces it twice.
    return unlistBeforeReplacing(AssetFileManager::versionsTable, path, SaveVersions);
}

bool AssetBundleUpdator::withholdReplacedEntries() {
    for (int index = 0; index < ops.size(); ++index) {
        if (ops[index] == "update" && AssetFileManager::versionsTable.contains(opPaths[index])) {
            withheld_.insert(opPaths[index]);
        }
    }
    try {
        if (!withheld_.empty()) {
            SaveVersions();
        }
        replacing_ = true;
        return true;
    } catch (const IoError& error) {
        Log::error(error.what());
        // The stored list still vouches for every file, which therefore stays as it is.
        withheld_.clear();
        return false;
    }
}

void AssetBundleUpdator::listWithheldEntries() {
    replacing_ = false;
    if (withheld_.empty()) {
        return;
    }
    withheld_.clear();
    runGuarded(SaveVersions);
}

void AssetBundleUpdator::onUpdateFailed(const std::string& file, const std::string& dataFile) {
    AssetFileManager::versionsTable.remove(file);
    // When this throws, the stored list still vouches for the old file, which must then stay.
    SaveVersions();
    ToolUtils::Delete(dataFile);
    SavePendingChanges();
}

}  // namespace hollin
