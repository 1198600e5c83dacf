#include "base/files.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/lzma.h"
#include "data/tool_utils.h"
#include "data/zip_util.h"
#include "diagnostics/slog.h"
#include "engine/host/application.h"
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

}  // namespace

std::string ResourceManager::DealFileName(const std::string& name) {
    const std::string file = replaceAll(name, "\\", "/");
    return file.starts_with('/') ? file : "/" + file;
}

Bytes ResourceManager::ReadFileFromCachePath(const std::string& name) {
    const std::string file = DealFileName(name);
    const Bytes cached = ToolUtils::ReadAllBytes(GameConfig::cachePath() + file);
    return cached ? cached : ToolUtils::ReadAllBytes(Application::facts().persistentDataPath + file);
}

void ResourceManager::SaveFileToCachePath(const std::string& name, const Bytes& data) {
    replaceFile(GameConfig::cachePath() + DealFileName(name), data);
}

void ResourceManager::RemoveFileFromCachePath(const std::string& name) {
    ToolUtils::Delete(GameConfig::cachePath() + DealFileName(name));
}

Bytes ResourceManager::ReadFileFromApp(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::string file = DealFileName(name);
    const Bytes shipped = readShippedFile(file);
    return shipped ? shipped : ToolUtils::ReadAllBytes(file);
}

Bytes ResourceManager::FindResource(const std::string& name) {
    const std::string file = DealFileName(name);
    const Bytes cached = ReadFileFromCachePath(file);
    return cached ? cached : ReadFileFromApp(file);
}

Bytes ResourceManager::FindResourceInFolders(const std::string& name) {
    const std::string file = DealFileName(name);
    const Bytes cached = ReadFileFromCachePath(file);
    return cached ? cached : readShippedFile(file);
}

Bytes ResourceManager::LoadLuaFileContent(const std::string& name) {
    const std::string file = (GameConfig::LocalMode ? "/Lua" : "/LuaScripts") + DealFileName(name);
    const Bytes data = FindResource(file);
    if (!data) {
        throw IoError("Not find lua :" + name);
    }
    return ZipUtil::UnCompress(data, file);
}

std::string ResourceManager::GetPlatFilePath(const std::string& path) {
    return (Application::platform() == RuntimePlatform::Android ? "jar:file://" : "file://") + path;
}

}  // namespace hollin
