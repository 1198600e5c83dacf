#include <algorithm>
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

/// Whether a path lies in one of the game's own folders: the cache root, the persistent data folder or the
/// application data folder.
bool liesInGameFolders(const std::string& path) {
    const ApplicationFacts& facts = Application::facts();
    const std::string folders[] = {GameConfig::cachePath(), facts.persistentDataPath, facts.dataPath};
    return std::ranges::any_of(folders, [&](const std::string& folder) { return liesInFolder(path, folder); });
}

/// What a script's name finds: the cache's copy or what `readFromFolders` finds, as for the client's own names, and
/// then the normalised name as a path of its own, as long as it lies in the game's folders. A script's name often
/// comes from a server, and must not reach any other file of the machine; one that would is logged and read as
/// missing. A name that cannot be joined to the folders may still be such a path, once resolved.
Bytes findScriptFile(const std::string& name, Bytes (*readFromFolders)(const std::string&)) {
    const std::string file = ResourceManager::DealFileName(name);
    const bool joins = isSafeName(std::string_view(file).substr(1));
    const Bytes found = joins ? readFromFolders(file) : nullptr;
    if (found) {
        return found;
    }
    // The path read is the one judged: the system would take a ".." after a link from the link's target.
    if (liesInGameFolders(file)) {
        return ToolUtils::ReadAllBytes(absolutePath(file));
    }
    // Only a read is refused: a script that looks for a file it has not made yet logs nothing.
    if (!joins || fileExists(file)) {
        refuseFileName(name);
    }
    return nullptr;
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
    const std::optional<std::string> file = nameInFolders(name);
    if (!file) {
        return nullptr;
    }
    const Bytes cached = readCachedFile(*file);
    return cached ? cached : readAppFile(*file);
}

Bytes ResourceManager::FindResourceInFolders(const std::string& name) {
    return findScriptFile(name, [](const std::string& file) {
        const Bytes cached = readCachedFile(file);
        return cached ? cached : readShippedFile(file);
    });
}

Bytes ResourceManager::ReadFileFromAppInFolders(const std::string& name) {
    return name.empty() ? nullptr : findScriptFile(name, readShippedFile);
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
