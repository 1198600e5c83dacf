#include "base/files.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/package_file.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_file_manager.h"
#include "resources/dependency_table.h"
#include "resources/package_folder.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr const char* markerName = "luaversion";

bool isDependencyTable(const std::string& name) {
    return equalsIgnoringCase(name, AssetFileManager::DEPENDS_CONFIG);
}

bool isScriptPackage(const std::string& name) {
    return equalsIgnoringCase(name, GameConfig::LuaScriprsUnzPath());
}

bool isMessageFile(const std::string& name) {
    return toLower(name) == concat("message_", GameConfig::getConfig("LANG"), ".unz");
}

Routine extractScripts(bool& extracted) {
    AssetFileManager::LoadFileRequest request(GameConfig::LuaScriprsUnzPath());
    co_await AssetFileManager::LoadFileAsync(request);
    std::shared_ptr<PackageFile> package;
    if (request.data) {
        runGuarded([&] { package = parsePackage(request.data); });
    }
    if (!package) {
        AssetBundleManager::loadError = true;
        co_return;
    }
    if (removeFile(AssetFileManager::downloadPath + markerName)) {
        syncFolder(AssetFileManager::downloadPath);
    }
    co_await rebuildFolder(AssetFileManager::downloadPath + "LuaScripts/", package, extracted);
}

Routine bringScriptsUpToDate(bool force, bool& current) {
    const std::string packageName = GameConfig::LuaScriprsUnzPath();
    if (!AssetFileManager::IsFileExists(packageName)) {
        co_return;
    }
    const std::string* listed = AssetFileManager::versionsTable.find(packageName);
    const std::optional<std::string> version = listed ? std::optional(*listed) : std::nullopt;
    const Bytes marker = AssetFileManager::LoadDownloadFile(markerName);
    if (force || !marker || version != textOf(marker)) {
        bool extracted = false;
        co_await extractScripts(extracted);
        if (!extracted) {
            co_return;
        }
        if (version) {
            replaceFile(AssetFileManager::downloadPath + markerName, *version);
        }
    }
    current = true;
}

Routine unpackMapFiles(std::string name, bool& unpacked) {
    Bytes data = readFile(AssetFileManager::downloadPath + name);
    co_await nextFrame();
    data = unwrapped(data, name);
    co_await nextFrame();
    const std::shared_ptr<PackageFile> package = parsePackage(data);
    co_await nextFrame();
    co_await rebuildFolder(AssetFileManager::downloadPath + "__map/", package, unpacked);
}

}  // namespace

Routine AssetBundleManager::ExtractLuaScripts(bool force) {
    bool current = false;
    co_await bringScriptsUpToDate(force, current);
}

Routine AssetBundleManager::ExtractLuaScriptsImpl() {
    bool extracted = false;
    co_await extractScripts(extracted);
}

bool AssetBundleManager::isMapPackage(const std::string& name) {
    return equalsIgnoringCase(name, "mapdata/mapdata.unz");
}

void AssetBundleManager::checkUpdatedFile(const std::string& name, const Bytes& content) {
    if (isDependencyTable(name)) {
        DependencyTable::parse(unwrapped(content, name));
    } else if (isScriptPackage(name) || isMapPackage(name)) {
        parsePackage(unwrapped(content, name));
    }
}

void AssetBundleManager::OnFileBeginUpdate(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        const std::string asWritten = name.substr(0, dot);
        const std::string lowerCased = toLower(asWritten);
        unloadBundle(loadedAssetBundles.contains(lowerCased) ? lowerCased : asWritten, false);
    }
}

Routine AssetBundleManager::OnFileUpdated(std::string name) {
    bool applied = false;
    co_await applyUpdatedFile(name, applied);
}

Routine AssetBundleManager::applyUpdatedFile(std::string name, bool& applied) {
    if (isDependencyTable(name)) {
        co_await reloadDepends(applied);
    } else if (isScriptPackage(name)) {
        co_await bringScriptsUpToDate(true, applied);
    } else if (isMapPackage(name)) {
        co_await unpackMapFiles(name, applied);
    } else {
        // The bundle may have been loaded again while its file was being replaced.
        if (!isMessageFile(name)) {
            OnFileBeginUpdate(name);
        }
        applied = true;
    }
}

Routine AssetBundleManager::LoadPackageFile(std::string path, std::shared_ptr<PackageFile> package,
                                            LuaFunction function) {
    AssetFileManager::LoadFileRequest request(path);
    co_await AssetFileManager::LoadFileAsync(request);
    if (!request.data) {
        function();
        co_return;
    }
    required(package, "the package").Load(unwrapped(std::exchange(request.data, nullptr), "pkg=" + path));
    function(package);
}

}  // namespace hollin
