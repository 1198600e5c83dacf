#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "resources/asset_file_manager.h"
#include "resources/resource_manager.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

std::shared_ptr<Sprite> LuaHelper::getSprite(const std::string& atlasName, const std::string& spriteName) {
    return ResourceManager::getSprite(atlasName, spriteName);
}

std::shared_ptr<Sprite> LuaHelper::GetSpriteByLocalFile(const std::string& fileName, int, int) {
    try {
        const Bytes file = AssetFileManager::LoadFileSync(fileName);
        return file ? Sprite::ofWhole(Texture2D::decode(file)) : nullptr;
    } catch (const Error& error) {
        Log::warning("the picture " + fileName + " cannot be loaded: " + error.what());
        return nullptr;
    }
}

void LuaHelper::SetSprite(Image& image, const std::string& fileName, int width, int height, bool useOriSize) {
    if (const std::shared_ptr<Sprite> sprite = GetSpriteByLocalFile(fileName, width, height)) {
        image.setSprite(sprite);
        if (useOriSize) {
            image.setNativeSize();
        }
    }
}

}  // namespace hollin
