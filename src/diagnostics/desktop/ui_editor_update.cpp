#include "diagnostics/desktop/ui_editor_update.h"

#include "base/file.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/start_views.h"
#include "data/zip_reader.h"
#include "engine/assets/resources.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "engine/web/web_request.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

using Update = UIEditorUpdate;

constexpr int gbkCodePage = 936;

std::string updaterName() {
    return Update::updatePackageNme + ".exe";
}

std::array<std::string, 3> updaterFiles() {
    return {updaterName(), Update::zipDLLName, Update::updateBatName};
}

std::string inCache(std::string_view name) {
    return joinPath(GameConfig::cachePath(), name);
}

std::string inShippedData(std::string_view name) {
    return joinPath(Application::streamingAssetsPath(), name);
}

void readVersionFile(std::string_view text) {
    for (const std::string& line : split(replaceAll(text, "\r\n", "\n"), "\n")) {
        const std::vector<std::string> parts = split(line, "=");
        const std::string key = parts.size() < 2 ? "" : toLower(trim(parts[0]));
        if (key == "version") {
            Update::version = parts[1];
        } else if (key == "package_url") {
            Update::package_url = parts[1];
        } else if (key == "second_url") {
            Update::second_url = parts[1];
        }
    }
}

/// None for a name that would leave the cache folder or replace one of the files that run elevated.
std::optional<std::string> savePathOf(std::string_view url) {
    const std::string_view name = trim(url.substr(url.rfind('/') + 1));
    // Windows drops the dots and blanks at the end of a name.
    const std::string_view stored = name.substr(0, name.find_last_not_of(". ") + 1);
    const auto isSame = [&](const std::string& own) { return equalsIgnoringCase(own, stored); };
    if (!isSafeName(stored) || name.find_first_of("\\:") != name.npos || std::ranges::any_of(updaterFiles(), isSame)) {
        return std::nullopt;
    }
    return inCache(name);
}

Handle<SceneObject> openProgressView() {
    const Handle<SceneObject> root = Scene::find("UIRoot");
    const auto original = Resources::load<SceneObject>("GameStart/UI_UpdateLoading");
    const Handle<SceneObject> view =
        instantiate(required(original, "the progress view"), root ? &root->transform() : nullptr);
    view->transform().resetLocal();
    ResourceManager::initTexture(*view);
    return view;
}

Routine download(std::string url, std::string path, bool& isSaved) {
    const WebRequest request = WebRequest::get(std::move(url));
    Handle<SceneObject> view;
    while (!request.isDone()) {
        view = view ? view : openProgressView();
        view->getComponent<UI_UpdateLoading>()->SetPrecess("正在更新UI编辑器", request.progress());
        co_await seconds(0.1f);
    }
    destroy(view);
    if (request.reply().ok()) {
        runGuarded([&] {
            replaceFile(path, request.reply().data);
            isSaved = true;
        });
    }
}

}  // namespace

Routine UIEditorUpdate::RequestVersionTxt(int retryCount) {
    const WebRequest request = WebRequest::get(GameConfig::dispatch + "/uieditor/version.txt");
    co_await request;
    if (!request.reply().ok() || request.reply().data.empty()) {
        if (retryCount == 1) {
            co_await RequestVersionTxt(0);
        }
        co_return;
    }
    readVersionFile(request.reply().text());
    if (!version.empty() && version != Application::facts().version) {
        CopyMissFile();
        GameMain::instance->startRoutine(RequesExeZip(0));
    } else {
        KillProccessByCmd(updaterName());
    }
}

Routine UIEditorUpdate::RequesExeZip(int retryCount, Callback<void(bool)> callback) {
    const std::string url(trim(retryCount == 0 ? package_url : second_url));
    const std::optional<std::string> path = savePathOf(url);
    bool isSaved = false;
    if (path) {
        co_await download(url, *path, isSaved);
    }
    if (isSaved) {
        install(*path);
    } else if (retryCount == 0) {
        co_await RequesExeZip(1, callback);
    }
}

void UIEditorUpdate::install(const std::string& packagePath) {
    const std::string& product = Application::facts().productName;
    const std::string unpacked = inCache(product);
    // The updater takes the whole tree, so what an earlier package left there would pass for part of this one.
    if (isSafeName(product)) {
        removeTree(unpacked);
    }
    Unzip(packagePath, unpacked);
    const std::string newUpdater = joinPath(unpacked, product + "_Data/StreamingAssets/" + updaterName());
    if (fileExists(newUpdater)) {
        if (!verifyUpdater(newUpdater)) {
            return;
        }
        const Bytes content = readFile(newUpdater);
        replaceFile(inShippedData(updaterName()), content);
        replaceFile(inCache(updaterName()), content);
    }
    StartUpdateProcess();
}

bool UIEditorUpdate::Unzip(const std::string& zipPath, const std::string& targetFolder, bool) {
    makeFolders(targetFolder);
    const Bytes archive = readFile(zipPath);
    ZipReader reader(archive, gbkCodePage);
    while (const std::optional<std::string> entry = reader.nextEntry()) {
        const std::string name = replaceAll(*entry, "\\", "/");
        if (!isSafeName(name) || contains(name, ":")) {
            continue;
        }
        const std::string path = joinPath(targetFolder, name);
        makeFolders(folderOf(path));
        if (!name.ends_with('/')) {
            File file(path, File::Mode::Create);
            reader.readData([&](ByteView piece) { file.write(piece); });
        }
    }
    return true;
}

void UIEditorUpdate::CopyMissFile() {
    for (const std::string& name : updaterFiles()) {
        replaceFile(inCache(name), readFile(inShippedData(name)));
    }
}

void UIEditorUpdate::StartUpdateProcess() {
    const std::string updater = inCache(updaterName());
    const std::string batchFile = inCache(updateBatName);
    if (!fileExists(updater) || !fileExists(batchFile)) {
        CopyMissFile();
    }
    if (verifyUpdater(updater) && !StartProcess(updater)) {
        StartProcess(batchFile);
    }
}

}  // namespace hollin
