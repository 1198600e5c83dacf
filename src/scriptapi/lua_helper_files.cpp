#include <fnmatch.h>
#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/user_prefs.h"
#include "patches/my_patch_manager.h"
#include "patches/my_patch_video.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/file_names.h"
#include "resources/resource_manager.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

/// What is left of a folder that a killed clearing was taking away. Nothing reads it, and the next clearing takes it.
constexpr std::string_view doomedSuffix = ".deleting";

/// Takes the folder away with the lists that it keeps beside its files in one rename, since removing its files one by
/// one could leave such a list vouching for files that are gone, were the client killed half-way.
void removeAtOnce(const std::string& folder) {
    std::string doomed = folder;
    if (!folder.ends_with(doomedSuffix)) {
        doomed += doomedSuffix;
        removeTree(doomed);
        renameDurably(folder, doomed);
    }
    removeTree(doomed);
}

void removeEach(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        removeFile(joinPath(folder, name));
    }
}

void removeEachAtOnce(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        removeAtOnce(joinPath(folder, name));
    }
}

std::string folderInCache(const std::string& name) {
    std::string path = GameConfig::cachePath();
    for (const std::string& part : split(name, "/", EmptyParts::Drop)) {
        // A folder is taken away by its own name, never by ".".
        if (part == ".") {
            continue;
        }
        path = joinSafeName(path, part);
        std::error_code missing;
        if (std::filesystem::is_symlink(path, missing)) {
            throw ArgumentError(quotedExcerptOf(name) + " leads through a symbolic link");
        }
    }
    return path;
}

/// Only "*" and "?" are wildcards, and "*.*" also takes names without a dot.
bool matches(const std::string& fileName, const std::string& pattern) {
    return pattern == "*.*" || fnmatch(replaceAll(pattern, "[", "[[]").c_str(), fileName.c_str(), FNM_NOESCAPE) == 0;
}

}  // namespace

void LuaHelper::deleteCache() {
    // The lists go first, so that a kill half-way leaves none that vouches for a deleted file.
    const std::string& root = GameConfig::cachePath();
    removeFile(joinPath(root, "luaversion"));
    AssetBundleUpdator::forgetVersions();
    ResourceManager::optResVersion = VersionTable();
    removeFile(joinPath(root, AssetFileManager::DEPENDS_CONFIG));
    removeEachAtOnce(root, listFolders(root));
}

void LuaHelper::clearDir(const std::string& name) {
    const std::string folder = folderInCache(name);
    if (folder == GameConfig::cachePath()) {
        // The cache root cannot be renamed into itself. Its lists are files, which go before its folders.
        removeEach(folder, listFiles(folder));
        removeEachAtOnce(folder, listFolders(folder));
    } else if (folderExists(folder)) {
        removeAtOnce(folder);
        makeFolders(folder);
    } else {
        removeTree(folder + std::string(doomedSuffix));
    }
}

bool LuaHelper::FileExist(const std::string& name) {
    return acceptsFileName(name) && UserPrefs(name).Exist();
}

std::string LuaHelper::S_getFilePaths(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> paths;
    try {
        for (const std::string& file : listFiles(folder, Depth::Recursive)) {
            if (matches(fileNameOf(file), pattern)) {
                paths.push_back(absolutePath(joinPath(folder, file)));
            }
        }
    } catch (const Error&) {
        return "";
    }
    return join(paths, "\n");
}

std::string LuaHelper::GetVideoClipPath(const std::string& videoId, LuaFunction onFailure) {
    const std::shared_ptr<MyPatchVideo> video = MyPatchManager::getPatchVideo(videoId);
    if (!video) {
        onFailure(videoId);
        return "";
    }
    const std::string file = video->localPath + video->patchName;
    if (fileExists(file)) {
        return ResourceManager::GetPlatFilePath(file);
    }
    if (!video->preLoad) {
        return video->downloadUrl_1;
    }
    onFailure(videoId + video->patchName);
    return "";
}

}  // namespace hollin
