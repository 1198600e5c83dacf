#include "patches/patch_res_updator2.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/simple_md5.h"
#include "data/tool_utils.h"
#include "diagnostics/slog.h"
#include "engine/scene/scene_object.h"
#include "patches/loose_texture_packer.h"
#include "patches/text_record.h"
#include "resources/run_status.h"

namespace hollin {
namespace {

/// This updater's code for a list that was refused.
constexpr int listNotFetched = -2;

std::string pathOf(const std::string& name) {
    return joinSafeName(GameConfig::cachePath() + "/patches", name);
}

std::vector<PatchStruct> entriesOf(const std::string& text) {
    std::vector<PatchStruct> entries;
    for (const Array<std::string>& fields : fieldsOfLines(text)) {
        if (fields.size() >= 2 && acceptPatchName(fields[0])) {
            entries.push_back(PatchStruct::of(fields[0], fields[1]));
        }
    }
    return entries;
}

PatchOutcome failureOfList(const Fetched& fetched) {
    if (fetched.reply.error.empty()) {
        return {PatchStatus::NoAnswer, concat(failureText("CONNECT_TIMEOUT"), "/", fetched.url)};
    }
    return {listNotFetched, concat(fetched.reply.error, " / ", fetched.url)};
}

/// The secondary server is asked only when there is one, and it is another.
PatchRequest requestFor(const std::string& base, const std::string& path) {
    const std::string& secondary = PatchResUpdator2::downloadUrl_2;
    PatchRequest request = PatchRequest::forFile(base, secondary, path, "");
    if (secondary.empty() || secondary == base) {
        request.urls.pop_back();
    }
    return request;
}

}  // namespace

PatchStruct PatchStruct::of(const std::string& entry, const std::string& md5) {
    const std::size_t slash = entry.find('/');
    if (slash == 0 || slash == std::string::npos) {
        return {entry, entry, entry, md5};
    }
    return {entry, entry.substr(0, slash), withoutExtension(fileNameOf(entry)), md5};
}

void PatchResUpdator2::init() {
    updateStatus = PatchStatus::Running;
    localVersions.clear();
    downloadFiles.clear();
    sumSize = 0;
    downloadSize = 0;
}

void PatchResUpdator2::loadVersion() {
    localVersions.clear();
    for (const PatchStruct& file : entriesOf(ToolUtils::ReadAllText(pathOf(versionName + ".txt")))) {
        localVersions.set(file.name, file);
    }
}

void PatchResUpdator2::saveVersion() {
    VersionTable record;
    for (const auto& [name, file] : localVersions) {
        record.set(name, file.md5);
    }
    saveTextRecord(pathOf(versionName + ".txt"), record);
}

void PatchResUpdator2::CheckUpdate(const std::string& downloadUrl) {
    GameMain::instance->startRoutine(CheckUpdate2(downloadUrl));
}

void PatchResUpdator2::DoDownload() {
    GameMain::instance->startRoutine(DoDownload2(downloadUrl_1));
}

void PatchResUpdator2::doBuildAtlas(SceneObject& atlasGo) {
    GameMain::instance->startRoutine(buildAtlas(&atlasGo));
}

Routine PatchResUpdator2::CheckUpdate2(std::string downloadUrl) {
    init();
    PatchRun run(updateStatus, errorMsg);
    PatchRequest request = requestFor(downloadUrl, concat("desc/", versionName, ".txt"));
    SLog::info("glutUrl=" + request.urls.front());
    co_await request.send();
    run.endWith([&] {
        loadVersion();
        return request.ok() ? select(request.reply.text()) : failureOfList(request);
    });
}

Routine PatchResUpdator2::DoDownload2(std::string downloadUrl) {
    PatchRun run(updateStatus, errorMsg);
    const std::vector<PatchStruct> files = downloadFiles;
    PatchOutcome outcome;
    const auto keepFirstFailure = [&](PatchOutcome next) { outcome = outcome.ok() ? std::move(next) : outcome; };
    for (const PatchStruct& file : files) {
        PatchRequest request = requestFor(downloadUrl, file.name);
        co_await request.send();
        keepFirstFailure(request.ok() ? store(file, request.reply.data)
                                      : PatchOutcome{PatchStatus::NotDownloaded, request.reply.error});
    }
    if (!files.empty()) {
        keepFirstFailure(PatchOutcome::ofSavingRecord(saveVersion));
    }
    run.end(outcome);
}

Routine PatchResUpdator2::buildAtlas(Handle<SceneObject> atlasGo) {
    PatchRun run(updateStatus, errorMsg);
    packer = atlasGo->getOrAddComponent<LooseTexturePacker>();
    packer->onCompleted = completeBuildAlas;
    packer->onFailed = [](const std::string& message) {
        updateStatus = PatchStatus::Failed;
        errorMsg = message;
    };
    OrderedMap<std::string, std::string> spriteNames;
    for (const auto& [name, file] : localVersions) {
        spriteNames.set(pathOf(name), file.shortName);
    }
    co_await packer->process(spriteNames);
}

PatchOutcome PatchResUpdator2::select(const std::string& list) {
    downloadFiles = entriesOf(list);
    std::erase_if(downloadFiles, [](const PatchStruct& file) {
        return localVersions.contains(file.name) && localVersions.at(file.name).md5 == file.md5;
    });
    return {};
}

PatchOutcome PatchResUpdator2::store(const PatchStruct& file, const Bytes& content) {
    if (const std::string md5 = SimpleMD5::md5(content); md5 != file.md5) {
        return PatchOutcome::wrongMd5(concat(" MD5=", file.md5, "/", md5));
    }
    downloadSize = wrappingAdd(downloadSize, content.size());
    try {
        replaceFile(pathOf(file.name), content);
    } catch (const IoError&) {
        return {PatchStatus::Failed, pathOf(file.name)};
    }
    localVersions.set(file.name, file);
    return {};
}

}  // namespace hollin
