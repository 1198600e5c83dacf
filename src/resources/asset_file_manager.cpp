/*
 * Resolves a relative name to the download folder or the built-in one, then reads it as a plain
 * file or as an entry of the application's package, depending on the form of the path. Byte reads
 * unwrap what they find, at once or on the worker, whereas bundles are handed to the engine by
 * path. `InitPathInfo` sets the roots that the lookups build on. The version table that
 * `LoadVersions` fills also helps to decide whether a patch bundle must be downloaded before it
 * can be opened.
 */
#include "resources/asset_file_manager.h"

#include <malloc.h>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/byte_stream.h"
#include "data/lzma.h"
#include "data/package_file.h"
#include "data/tool_utils.h"
#include "data/zip_util.h"
#include "engine/assets/bundle.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "patches/patch_atlas.h"
#include "resources/asset_bundle_updator.h"
#include "resources/fetch.h"
#include "resources/file_names.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr std::string_view packagePrefix = "jar:file://";
constexpr int bundleAttempts = 3;
// 3 << 20 is 3 × 1,048,576 = 3,145,728 bytes.
constexpr int bytesPerCollection = 3 << 20;

struct PackageEntry {
    std::string package;
    std::string name;
};

std::optional<PackageEntry> packageEntryOf(const std::string& path) {
    const std::size_t mark = path.find("!/");
    if (!path.starts_with(packagePrefix) || mark == std::string::npos) {
        return std::nullopt;
    }
    return PackageEntry{path.substr(packagePrefix.size(), mark - packagePrefix.size()), path.substr(mark + 2)};
}

/// A sprite-atlas patch that no version table lists is not shipped: it has to be fetched on demand.
bool isUnlistedPatch(const std::string& bundleName) {
    const std::string fileName = bundleName + ".unz";
    return !AssetFileManager::versionsTable.contains(fileName) &&
           !AssetFileManager::optionalsTable.contains(fileName) && PatchAtlas::patches.contains(bundleName);
}

}  // namespace

// Both roots must be set before the script package is looked up, because that lookup goes through
// `FindFile`. `luaPath` ends up as the package's own path if it exists, else as the script folder.
void AssetFileManager::InitPathInfo() {
    builtinPath = Application::streamingAssetsPath() + "/";
    downloadPath = GameConfig::cachePath() + "/";
    const std::string package = GameConfig::LuaScriprsUnzPath();
    luaPath = IsFileExists(package) ? FindFile(package) : GameConfig::GetLuaPath();
    Log::info("downloadPath=" + downloadPath);
    Log::info("builtinPath=" + builtinPath);
    Log::info("dataPath=" + Application::facts().dataPath);
    Log::info("luaPath=" + luaPath);
}

std::string AssetFileManager::FindFile(const std::string& name) {
    // Before the roots are set, the bare name would be looked for in the working folder.
    const bool isDownloaded = !downloadPath.empty() && fileExists(downloadPath + name);
    return (isDownloaded ? downloadPath : builtinPath) + name;
}

std::string AssetFileManager::findBundleFile(const std::string& name) {
    const std::string path = FindFile(name);
    return path.starts_with(packagePrefix) ? replaceAll(path.substr(packagePrefix.size()), "!/", "/") : path;
}

bool AssetFileManager::IsFileExists(const std::string& name) {
    const std::string path = FindFile(name);
    const auto entry = packageEntryOf(path);
    return entry ? LZMA::FileExistsInAPK(entry->package, entry->name) : fileExists(path);
}

bool AssetFileManager::IsVersionExists() {
    return IsFileExists(VERSION_CONFIG);
}

Bytes AssetFileManager::LoadDownloadFile(const std::string& name) {
    return ToolUtils::ReadAllBytes(downloadPath + name);
}

Bytes AssetFileManager::LoadFileSync(const std::string& name) {
    // Lets a read work before `InitPathInfo`; the download root is then still empty, so only the
    // built-in folder is searched.
    if (builtinPath.empty()) {
        builtinPath = Application::streamingAssetsPath() + "/";
    }
    return LoadAbsoluteFileSync(FindFile(name));
}

Bytes AssetFileManager::LoadAbsoluteFileSync(const std::string& path) {
    const auto entry = packageEntryOf(path);
    const Bytes data = entry ? LZMA::LoadFileFromAPK(entry->package, entry->name) : ToolUtils::ReadAllBytes(path);
    return data ? ZipUtil::UnCompress(data, path) : data;
}

Routine AssetFileManager::LoadFileAsync(LoadFileRequest& request) {
    // A refused name ends like a failed read, with `request.data` left as it was, so callers need
    // to test only for null.
    if (!acceptsFileName(request.name)) {
        co_return;
    }
    const std::string path = FindFile(request.name);
    Bytes data;
    if (path.starts_with(packagePrefix)) {
        Fetched fetched;
        co_await fetch(path, fetched);
        if (!fetched.ok()) {
            Log::info("LoadFileAsync failed == " + fetched.reply.error);
            co_return;
        }
        data = fetched.reply.data;
        // The copy only spares later reads the archive, so a full disk need not stop this one.
        runGuarded([&] { replaceFile(downloadPath + request.name, data); });
    } else {
        data = ToolUtils::ReadAllBytes(path);
    }
    // Unpacking follows the copy above, so the download folder keeps the bytes as they were packed
    // and a later read unpacks them again.
    co_await unpackOnWorker(data);
    request.data = data;
}

Routine AssetFileManager::LoadVersions() {
    // Cleared first, so a client without a list ends with an empty table and no error; only a list
    // that exists but gives no data sets `loadError`.
    versionsTable.clear();
    if (!IsVersionExists()) {
        co_return;
    }
    LoadFileRequest request(VERSION_CONFIG);
    co_await LoadFileAsync(request);
    if (!request.data) {
        loadError = true;
        co_return;
    }
    ByteStream stream(request.data);
    // The list is binary in spite of its ".xml" name. The pairs start after a leading integer,
    // which has to be read to move the stream past it.
    stream.readInt();
    readVersionPairs(stream, versionsTable);
}

Routine AssetFileManager::LoadPackageFile(std::string name, std::shared_ptr<PackageFile> package) {
    LoadFileRequest request(name);
    co_await LoadFileAsync(request);
    // When the file gives no data the package is not touched, so the caller has to look at the
    // package itself to learn the outcome.
    if (request.data) {
        required(package, "the package").Load(request.data);
    }
}

std::shared_ptr<Bundle> AssetFileManager::LoadSingleAssetBundleSync(const std::string& name, int) {
    // A synchronous call cannot wait for a download, so such a patch gives null at once. In local
    // mode the file is tried all the same.
    if (isUnlistedPatch(name) && !GameConfig::LocalMode) {
        return nullptr;
    }
    const std::string path = findBundleFile(name + ".unz");
    std::shared_ptr<Bundle> bundle;
    for (int attempt = 0; attempt < bundleAttempts && !bundle; ++attempt) {
        bundle = Bundle::loadFromFile(path);
    }
    return bundle;
}

// `result` must come in null: the loop below stops as soon as it holds a bundle, so one that is
// already set would be kept and nothing loaded.
Routine AssetFileManager::LoadSingleAssetBundle(std::string name, std::shared_ptr<Bundle>& result) {
    const std::string fileName = name + ".unz";
    if (isUnlistedPatch(name)) {
        const auto output = Array<Any>::ofLength(1);
        co_await AssetBundleUpdator::DownloadRemoteAssetBundle(fileName, output);
        // The download fills this slot only once the file is there, so an absent value means
        // failure and `result` stays null.
        if (output[0].isAbsent()) {
            co_return;
        }
    }
    // Resolved only after the download, which may just have put the file in the download folder; a
    // path taken earlier would still point to the built-in one.
    const std::string path = findBundleFile(fileName);
    for (int attempt = 0; attempt < bundleAttempts && !result; ++attempt) {
        const auto request = Bundle::loadFromFileAsync(path);
        co_await request;
        result = request->bundle();
    }
}

bool AssetFileManager::IsZEKLZ(const Bytes& data) {
    return data && LZMA::isContainer(data);
}

bool AssetFileManager::IsCsZip(const Bytes& data) {
    return data && textOf(data).starts_with("QVCSZIP");
}

// Goes by the name alone, in exact letter case, and never looks at the content.
bool AssetFileManager::IsZipFile(const std::string& name) {
    return name.ends_with(".dat") || name == DEPENDS_CONFIG;
}

std::string AssetFileManager::PathToURL(const std::string& path) {
    return contains(path, "://") ? path : "file://" + path;
}

std::int64_t AssetFileManager::GetFileLength(const std::string& path) {
    const auto entry = packageEntryOf(path);
    return entry ? LZMA::GetFileLengthInAPK(entry->package, entry->name) : fileSize(path);
}

void AssetFileManager::CheckGC(int loadedBytes) {
    totalLoadBytes = wrappingAdd(totalLoadBytes, loadedBytes);
    // The limit itself does not trigger: 2 MiB and then 1 MiB only reach it, and the next byte
    // starts the trim. The count then restarts from zero, without carrying the excess over.
    if (totalLoadBytes > bytesPerCollection) {
        totalLoadBytes = 0;
        ::malloc_trim(0);
    }
}

}  // namespace hollin
