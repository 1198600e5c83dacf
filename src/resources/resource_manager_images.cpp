#include "base/format.h"
#include "base/paths.h"
#include "core/game_main.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "resources/asset_file_manager.h"
#include "resources/resource_manager.h"
#include "resources/web_image.h"

namespace hollin {

void ResourceManager::RequestImage(const std::string& tag, const std::string& fileName, const std::string& extension,
                                   const std::string& savePath, const std::string& url1, const std::string& url2,
                                   LuaFunction callback) {
    const std::string name = concat(savePath.substr(savePath.starts_with('/') ? 1 : 0), fileName, ".", extension);
    if (!isSafeName(name)) {
        callback("error");
        return;
    }
    const std::string path = AssetFileManager::downloadPath + name;
    if (const auto stored = loadStoredImage(path)) {
        callback("ok", tag, stored);
        return;
    }
    GameMain::instance->startRoutine(downloadImage(tag, path, {url1, url2}, callback));
}

void ResourceManager::DestroyAllRequestImage() {
    for (const auto& texture : std::exchange(requestImages, {})) {
        destroyNow(texture.get());
    }
}

}  // namespace hollin
