#include "patches/patch_res_updator.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/simple_md5.h"
#include "engine/host/log.h"
#include "patches/patch_atlas.h"
#include "patches/text_record.h"

namespace hollin {
namespace {

std::string recordFile() {
    return GameConfig::cachePath() + "/patches/patches.txt";
}

}  // namespace

void PatchResUpdator::CheckUpdate(const std::string& patchNames) {
    GameMain::instance->startRoutine(CheckUpdate2(patchNames));
}

void PatchResUpdator::DoDownload() {
    GameMain::instance->startRoutine(DoDownload2());
}

Routine PatchResUpdator::DoDownload2() {
    PatchRun run(updateStatus, errorMsg);
    // Copies, since a check may run meanwhile.
    const VersionTable selection = downloadFiles;
    const std::unordered_map<std::string, int> sizes = downloadSizes;
    for (const auto& [name, md5] : selection) {
        const std::string path = concat(GameConfig::Platform(), "/res/", name, ".unz");
        PatchRequest request = PatchRequest::forFile(downloadUrl_1, downloadUrl_2, path, "patch fileUrl=");
        if (const auto listed = sizes.find(name); listed != sizes.end()) {
            request.expectListedSize(listed->second);
        }
        co_await request.send();
        const PatchOutcome outcome =
            request.ok() ? store(name, md5, request.reply.data) : PatchOutcome::notDownloaded();
        if (!outcome.ok()) {
            run.end(outcome);
        }
        if (!run.isRunning()) {
            co_return;
        }
    }
    run.end(selection.empty() ? PatchOutcome() : PatchOutcome::ofSavingRecord(saveVersion));
}

void PatchResUpdator::loadAtlas() {
    GameMain::instance->startRoutine(loadRequested());
}

void PatchResUpdator::complete(std::optional<std::string> errMsg) {
    updateStatus = errMsg ? PatchStatus::Failed : PatchStatus::Done;
    errorMsg = errMsg.value_or("");
}

void PatchResUpdator::init() {
    updateStatus = PatchStatus::Running;
    localVersions.clear();
    downloadFiles.clear();
    downloadSizes.clear();
    sumSize = 0;
    downloadSize = 0;
}

void PatchResUpdator::loadVersion() {
    loadTextRecord(recordFile(), localVersions);
}

void PatchResUpdator::saveVersion() {
    saveTextRecord(recordFile(), localVersions);
}

Routine PatchResUpdator::CheckUpdate2(std::string patchNames) {
    PatchRun run(updateStatus, errorMsg);
    needLoadAtlas.clear();
    if (patchNames.empty()) {
        run.end();
        co_return;
    }
    const std::string path = concat(GameConfig::Platform(), "/patch_", GameConfig::Platform(), ".txt");
    PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, path, "patch url=");
    co_await request.send();
    const std::string base = request.url.substr(0, request.url.size() - path.size());
    run.endWith([&] {
        return request.ok() ? select(patchNames, request.reply.text()) : PatchOutcome::notFetched(request, base);
    });
}

PatchOutcome PatchResUpdator::select(const std::string& patchNames, const std::string& list) {
    init();
    loadVersion();
    for (const Array<std::string>& fields : fieldsOfLines(patchNames)) {
        if (acceptPatchName(fields[0])) {
            needLoadAtlas.push_back(fields[0]);
        }
    }
    for (const Array<std::string>& fields : fieldsOfLines(list)) {
        const std::string& name = fields[0];
        const std::optional<int> size = fields.size() < 3 ? std::nullopt : tryParseInt(fields[2]);
        if (!size) {
            Log::error("skipped the malformed line of the patch " + quotedExcerptOf(name));
            continue;
        }
        const bool isNeeded =
            std::ranges::count(needLoadAtlas, name) > 0 && !holdsVersion(localVersions, name, fields[1]);
        if (isNeeded && downloadFiles.tryAdd(name, fields[1])) {
            downloadSizes[name] = *size;
            sumSize = wrappingAdd(sumSize, *size);
        }
    }
    return {};
}

PatchOutcome PatchResUpdator::store(const std::string& name, const std::string& listedMd5, const Bytes& content) {
    const std::string md5 = SimpleMD5::md5(content);
    if (md5 != listedMd5) {
        return PatchOutcome::wrongMd5(concat(" name=", name, " MD5=", listedMd5, "/", md5));
    }
    downloadSize = wrappingAdd(downloadSize, content.size());
    const std::string path = concat(GameConfig::cachePath(), "/patches/res/", name, ".unz");
    try {
        replaceFile(path, content);
    } catch (const IoError& error) {
        return PatchOutcome::notSaved(path, content.size(), error);
    }
    localVersions.set(name, md5);
    return {};
}

Routine PatchResUpdator::loadRequested() {
    PatchRun run(updateStatus, errorMsg);
    if (needLoadAtlas.empty()) {
        run.end();
        co_return;
    }
    Routine loading = PatchAtlas::loadAtlas(needLoadAtlas, complete);
    co_await std::move(loading);
}

}  // namespace hollin
