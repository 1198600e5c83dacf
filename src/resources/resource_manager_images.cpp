#include "base/files.h"
#include "base/paths.h"
#include "core/game_main.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "resources/asset_file_manager.h"
#include "resources/fetch.h"
#include "resources/resource_manager.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

/// Null when the bytes are no picture.
std::shared_ptr<Texture2D> decodePicture(const Bytes& file) {
    try {
        return Texture2D::decode(file);
    } catch (const Error& error) {
        Log::error(error.what());
        return nullptr;
    }
}

std::shared_ptr<Sprite> keptSpriteOf(const std::shared_ptr<Texture2D>& texture) {
    ResourceManager::requestImages.push_back(texture);
    return Sprite::ofWhole(texture, {0, 0});
}

bool store(const std::string& path, const Bytes& file) {
    try {
        replaceFile(path, file);
        return true;
    } catch (const IoError& error) {
        Log::error(error.what());
        return false;
    }
}

Routine downloadImage(std::string tag, std::string path, std::vector<std::string> urls, LuaFunction callback) {
    std::shared_ptr<Texture2D> texture;
    for (const std::string& url : urls) {
        Fetched fetched;
        co_await fetch(url, fetched);
        Bytes& file = fetched.reply.data;
        if (fetched.ok()) {
            co_await unpackOnWorker(file);
        }
        texture = fetched.ok() ? decodePicture(file) : nullptr;
        if (texture && store(path, file)) {
            callback("updateok", tag, keptSpriteOf(texture));
            callback("ok", tag, keptSpriteOf(Texture2D::decode(file)));
            co_return;
        }
    }
    // Only a picture that came and could not be stored is reported with its tag.
    if (texture) {
        callback("error", tag);
    } else {
        callback("error");
    }
}

}  // namespace

void ResourceManager::RequestImage(const std::string& tag, const std::string& fileName, const std::string& extension,
                                   const std::string& savePath, const std::string& url1, const std::string& url2,
                                   LuaFunction callback) {
    const std::string name = concat(savePath.substr(savePath.starts_with('/') ? 1 : 0), fileName, ".", extension);
    if (!isSafeName(name)) {
        callback("error");
        return;
    }
    const std::string path = AssetFileManager::downloadPath + name;
    if (fileExists(path)) {
        if (const auto texture = decodePicture(readFile(path))) {
            callback("ok", tag, keptSpriteOf(texture));
            return;
        }
        removeFile(path);
    }
    GameMain::instance->startRoutine(downloadImage(tag, path, {url1, url2}, callback));
}

void ResourceManager::DestroyAllRequestImage() {
    for (const auto& texture : std::exchange(requestImages, {})) {
        destroyNow(texture.get());
    }
}

}  // namespace hollin
