#include "resources/web_image.h"

#include "base/files.h"
#include "data/simple_md5.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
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

}  // namespace

std::shared_ptr<Sprite> loadStoredImage(const std::string& path) {
    if (!fileExists(path)) {
        return nullptr;
    }
    if (const auto texture = decodePicture(readFile(path))) {
        return keptSpriteOf(texture);
    }
    removeFile(path);
    return nullptr;
}

Routine downloadImage(std::string tag, std::string path, std::vector<std::string> urls, LuaFunction callback,
                      Bytes localContent) {
    std::shared_ptr<Texture2D> texture;
    for (const std::string& url : urls) {
        Fetched fetched;
        co_await fetch(url, fetched);
        Bytes& file = fetched.reply.data;
        if (fetched.ok() && localContent && SimpleMD5::md5(localContent) == SimpleMD5::md5(file)) {
            co_return;
        }
        if (fetched.ok()) {
            co_await unpackOnWorker(file);
        }
        texture = fetched.ok() ? decodePicture(file) : nullptr;
        if (texture && store(path, file)) {
            callback("updateok", tag, keptSpriteOf(texture));
            if (!localContent) {
                callback("ok", tag, keptSpriteOf(Texture2D::decode(file)));
            }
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

}  // namespace hollin
