#include <optional>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/lzma.h"
#include "data/tool_utils.h"
#include "data/zip_util.h"
#include "diagnostics/slog.h"
#include "engine/host/application.h"
#include "resources/file_names.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

Bytes readShippedFile(const std::string& file) {
    const std::string root = GameConfig::dataPath();
    if (Application::platform() == RuntimePlatform::Android) {
        SLog::info(concat("WithZLib:", root, "assets", file));
        const Bytes data = LZMA::LoadFileFromAPK(root, "assets" + file);
        if (data) {
            SLog::info(concat("data.Length = ", data.size()));
        }
        return data;
    }
    const bool isWindows = Application::platform() == RuntimePlatform::WindowsPlayer;
    SLog::info(concat(isWindows ? "ReadFileFromApp2:.." : "ReadFileFromApp3...", root, file));
    return ToolUtils::ReadAllBytes(root + file);
}

/// The cache's copy of a normalised name, else the one in the user's folder.
Bytes readCachedFile(const std::string& file) {
    const Bytes cached = ToolUtils::ReadAllBytes(GameConfig::cachePath() + file);
    return cached ? cached : ToolUtils::ReadAllBytes(Application::facts().persistentDataPath + file);
}

/// The shipped file, else, as a last resort, the normalised name taken as a path of its own.
Bytes readAppFile(const std::string& file) {
    const Bytes shipped = readShippedFile(file);
    return shipped ? shipped : ToolUtils::ReadAllBytes(file);
}

/// The normalised name, when what follows its leading "/" stays inside the folder that it is joined to. A script's
/// name often comes from a server, so one that would leave is logged and read as missing.
std::optional<std::string> nameInFolders(const std::string& name) {
    std::string file = ResourceManager::DealFileName(name);
    if (!isSafeName(std::string_view(file).substr(1))) {
        refuseFileName(name);
        return std::nullopt;
    }
    return file;
}

/// The cache's copy of a name that stays inside the folders, else what `readFromApp` finds for it.
Bytes findFile(const std::string& name, Bytes (*readFromApp)(const std::string&)) {
    const std::optional<std::string> file = nameInFolders(name);
    if (!file) {
        return nullptr;
    }
    const Bytes cached = readCachedFile(*file);
    return cached ? cached : readFromApp(*file);
}

}  // namespace

std::string ResourceManager::DealFileName(const std::string& name) {
    const std::string file = replaceAll(name, "\\", "/");
    return file.starts_with('/') ? file : "/" + file;
}

Bytes ResourceManager::ReadFileFromCachePath(const std::string& name) {
    const std::optional<std::string> file = nameInFolders(name);
    return file ? readCachedFile(*file) : nullptr;
}

void ResourceManager::SaveFileToCachePath(const std::string& name, const Bytes& data) {
    if (const std::optional<std::string> file = nameInFolders(name)) {
        replaceFile(GameConfig::cachePath() + *file, data);
    }
}

void ResourceManager::RemoveFileFromCachePath(const std::string& name) {
    if (const std::optional<std::string> file = nameInFolders(name)) {
        ToolUtils::Delete(GameConfig::cachePath() + *file);
    }
}

Bytes ResourceManager::ReadFileFromApp(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::optional<std::string> file = nameInFolders(name);
    return file ? readAppFile(*file) : nullptr;
}

Bytes ResourceManager::FindResource(const std::string& name) {
    return findFile(name, readAppFile);
}

Bytes ResourceManager::FindResourceInFolders(const std::string& name) {
    return findFile(name, readShippedFile);
}

Bytes ResourceManager::ReadFileFromAppInFolders(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::optional<std::string> file = nameInFolders(name);
    return file ? readShippedFile(*file) : nullptr;
}

Bytes ResourceManager::LoadLuaFileContent(const std::string& name) {
    const std::optional<std::string> script = nameInFolders(name);
    const std::string file = (GameConfig::LocalMode ? "/Lua" : "/LuaScripts") + script.value_or("");
    const Bytes data = script ? FindResource(file) : nullptr;
    if (!data) {
        throw IoError("Not find lua :" + excerptOf(name));
    }
    return ZipUtil::UnCompress(data, file);
}

std::string ResourceManager::GetPlatFilePath(const std::string& path) {
    return (Application::platform() == RuntimePlatform::Android ? "jar:file://" : "file://") + path;
}

}  // namespace hollin
