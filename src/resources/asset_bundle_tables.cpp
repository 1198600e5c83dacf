/*
 * Fills the tables that lead from an asset name to its bundle or built-in path, and answers
 * lookups from them. Start-up takes the built-in list, the version list, the dependency table and
 * the scripts in that order, and an unreadable version list or dependency table ends it with
 * `ready` still false.
 */
#include "base/files.h"
#include "base/text.h"
#include "core/game_config.h"
#include "engine/assets/asset_references.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_file_manager.h"
#include "resources/dependency_table.h"
#include "resources/file_list.h"

namespace hollin {
namespace {

constexpr int lastApiWithAtlasRequests = 10;

void readFileList() {
    auto& paths = AssetBundleManager::localResources;
    paths.clear();
    const auto list = Resources::load<TextAsset>("filelist");
    const std::vector<std::string> lines = split(list ? replaceAll(list->text(), "\r\n", "\n") : "", "\n");
    // Names and paths alternate, one per line, and the first empty line ends the list.
    // "Foo\nUI/Foo\n" splits into "Foo", "UI/Foo" and "", which gives one pair; a last name
    // without a path is dropped.
    for (std::size_t at = 0; at + 1 < lines.size() && !lines[at].empty() && !lines[at + 1].empty(); at += 2) {
        const std::string& name = lines[at];
        const std::string& path = lines[at + 1];
        if (const std::string* earlier = paths.find(name)) {
            Log::error(concat("Fatal Error: duplicate resource name '", name, "'.path=", path, ", ", *earlier));
        }
        AssetBundleManager::low2OriRes->set(toLower(name), name);
        paths.set(toLower(name), path);
    }
}

void publish(const DependencyTable& table) {
    AssetBundleManager::dependsTable = table.dependenciesOfBundle;
    AssetBundleManager::assetTable = table.bundleOfAsset;
}

}  // namespace

Routine AssetBundleManager::Init() {
    ready = false;
    loadError = false;
    if (GameConfig::apiVersion <= lastApiWithAtlasRequests) {
        atlasRequested().add(&RequestAtlasCallback);
    }
    readFileList();
    co_await AssetFileManager::LoadVersions();
    if (AssetFileManager::loadError) {
        co_return;
    }
    co_await LoadDepends();
    if (loadError) {
        co_return;
    }
    co_await ExtractLuaScripts(false);
    // The extraction reports an unreadable script package through the same flag, so having reached
    // this line is not enough.
    ready = !loadError;
}

Routine AssetBundleManager::LoadDepends() {
    bool loaded = false;
    co_await reloadDepends(loaded);
}

/// The old tables serve until the new ones are whole.
Routine AssetBundleManager::reloadDepends(bool& loaded) {
    const bool exists = AssetFileManager::IsFileExists(AssetFileManager::DEPENDS_CONFIG);
    // Without a file the tables become empty. With one, they are emptied only on the first load,
    // so that lookups made during the wait below find a table instead of null.
    if (!exists || !assetTable) {
        publish(DependencyTable());
    }
    if (exists) {
        AssetFileManager::LoadFileRequest request(AssetFileManager::DEPENDS_CONFIG);
        co_await AssetFileManager::LoadFileAsync(request);
        if (!request.data) {
            loadError = true;
            co_return;
        }
        // Parsing ends before `publish` assigns anything, so an exception here leaves the previous
        // tables in place.
        publish(DependencyTable::parse(request.data));
    }
    loaded = true;
}

// Needs a `LoadDepends` to have begun, since `assetTable` is null before that.
bool AssetBundleManager::IsResourceExists(const std::string& name) {
    const std::string key = toLower(name);
    return assetTable->contains(key) || localResources.contains(key);
}

bool AssetBundleManager::IsUIResource(const std::string& name) {
    const std::string key = toLower(name);
    // The bundle decides alone when both tables know the name; "UIGame/" counts only for built-in
    // paths.
    if (const std::string* bundle = assetTable->find(key)) {
        return bundle->starts_with("UI/");
    }
    const std::string* path = localResources.find(key);
    return path && (path->starts_with("UI/") || path->starts_with("UIGame/"));
}

void AssetBundleManager::GenerateFileList() {
    const std::string folder = Application::facts().dataPath + "/Resources";
    replaceFile(folder + "/filelist.txt", fileListOf(listFiles(folder, Depth::Recursive)));
}

}  // namespace hollin
