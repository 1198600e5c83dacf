/*
 * Makes sprites and atlases for scripts out of bundles, local files and raw bytes. Loose pictures
 * are decoded into textures and wrapped as sprites, or gathered from a folder as the frames of a
 * MyAtlas. Sprites of a packed atlas can also be cut into separate textures, which are kept
 * process-wide under the atlas name, so that S_GetSpriteAtlasToTexture2D cuts an atlas on the
 * first request and looks it up afterwards.
 */
#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "patches/my_atlas.h"
#include "resources/asset_file_manager.h"
#include "resources/file_names.h"
#include "resources/resource_manager.h"
#include "scriptapi/lua_helper.h"
#include "util/texture_helpers.h"

namespace hollin {
namespace {

constexpr Vector2 centre = {0.5f, 0.5f};

using TexturesByName = OrderedMap<std::string, std::shared_ptr<Texture2D>>;

/// By the name under which the atlas was asked for.
struct CutAtlases : OrderedMap<std::string, TexturesByName> {};

// Gives up script access to the pixels after decoding. Clamping keeps the opposite edge of the
// picture from showing through at its borders.
std::shared_ptr<Texture2D> decodeClamped(ByteView file) {
    const std::shared_ptr<Texture2D> texture = Texture2D::decode(file, Readable::Drop);
    texture->setWrapMode(TextureWrapMode::Clamp);
    return texture;
}

std::string stemOf(std::string_view path) {
    return withoutExtension(fileNameOf(path));
}

// Reads the sliced border from a text file beside the picture: for "a/b.png" that is "a/b.meta",
// where "1|2|3|4" gives the four sides in that order. Without the file the border is zero; with
// it, four parts are expected.
Vector4 borderBeside(const std::string& picturePath) {
    const std::string path = withoutExtension(picturePath) + ".meta";
    if (!fileExists(path)) {
        return {};
    }
    const Array<std::string> sides = split(readTextFile(path), "|");
    return {parseFloat(sides[0]), parseFloat(sides[1]), parseFloat(sides[2]), parseFloat(sides[3])};
}

// Each picture becomes one frame that covers it whole, named by its file name without the
// extension. The dictionary and the list share the same frame object, and the frame shares its
// texture with textureList.
void addFrame(MyAtlas& atlas, const std::string& path) {
    const std::shared_ptr<Texture2D> picture = decodeClamped(readFile(path));
    const auto frame = std::make_shared<MySprite>(stemOf(path), 0, 0, picture->width(), picture->height());
    frame->texture = std::make_shared<MyTexture>(picture);
    atlas.spriteDic->add(frame->name, frame);
    atlas.spriteList.add(frame);
    atlas.textureList.add(frame->texture);
}

}  // namespace

std::shared_ptr<Sprite> LuaHelper::getSprite(const std::string& atlasName, const std::string& spriteName) {
    return ResourceManager::getSprite(atlasName, spriteName);
}

// The two sizes are ignored and the sprite takes the picture's own size. A refused name, a missing
// file and a failed decoding all give null, the last with a warning in the log.
std::shared_ptr<Sprite> LuaHelper::GetSpriteByLocalFile(const std::string& fileName, int, int) {
    if (!acceptsFileName(fileName)) {
        return nullptr;
    }
    try {
        const Bytes file = AssetFileManager::LoadFileSync(fileName);
        return file ? Sprite::ofWhole(Texture2D::decode(file)) : nullptr;
    } catch (const Error& error) {
        Log::warning(concat("the picture ", excerptOf(fileName), " cannot be loaded: ", error.what()));
        return nullptr;
    }
}

void LuaHelper::SetSprite(Image& image, const std::string& fileName, int width, int height, bool useOriSize) {
    // When no sprite can be made, the image keeps what it shows.
    if (const std::shared_ptr<Sprite> sprite = GetSpriteByLocalFile(fileName, width, height)) {
        image.setSprite(sprite);
        if (useOriSize) {
            // Has to follow setSprite, since the native size is that of the sprite being shown.
            image.setNativeSize();
        }
    }
}

// Here the sizes do count: they span the part of the picture used, measured from its origin.
// Errors in decoding go on to the caller.
std::shared_ptr<Sprite> LuaHelper::GetSpriteFromBytes(const Bytes& bytes, int width, int height) {
    if (bytes.isNullOrEmpty()) {
        return nullptr;
    }
    return Sprite::create(Texture2D::decode(bytes, Readable::Drop), PixelRect{0, 0, width, height}.toRect());
}

std::shared_ptr<Sprite> LuaHelper::LoadSpriteFromFile(const std::string& path) {
    const Vector4 border = borderBeside(path);
    const Bytes file = readFile(path);
    if (file.empty()) {
        return nullptr;
    }
    const std::shared_ptr<Texture2D> texture = decodeClamped(file);
    const auto sprite = Sprite::create(texture, texture->area().toRect(), {0, 0}, Sprite::usualPixelsPerUnit, border);
    // The name is the lower-case file name without its extension, so "Icons/Hero.PNG" becomes
    // "hero".
    sprite->setName(toLower(stemOf(path)));
    return sprite;
}

// The new sprite shares the texture and repeats the rectangle and border, but its pivot is the
// centre, wherever the original had it, and the name is not carried over.
std::shared_ptr<Sprite> LuaHelper::SpriteClone(const Sprite& sprite) {
    return Sprite::create(sprite.texture(), sprite.rect(), centre, Sprite::usualPixelsPerUnit, sprite.border());
}

// An asset of another type gives null, as the cast fails.
std::shared_ptr<SpriteAtlas> LuaHelper::getAtlas(const std::string& name, bool cachePrefab) {
    return std::dynamic_pointer_cast<SpriteAtlas>(Load(name, cachePrefab));
}

bool LuaHelper::S_init_spriteAtlas2Texture(const std::string& atlasName) {
    const std::shared_ptr<SpriteAtlas> atlas = getAtlas(atlasName, true);
    if (!isPresent(atlas)) {
        return false;
    }
    TexturesByName textures;
    for (const std::shared_ptr<Sprite>& copy : atlas->getSprites()) {
        // The atlas hands out copies, whose names may end in "(Clone)": "hero(Clone)" is kept as
        // "hero". Without that ending rfind finds nothing and the whole name stays.
        const std::string name = copy->name().substr(0, copy->name().rfind("(Clone)"));
        textures.set(name, C_Texture2D::S_SpriteToTexture2D(*copy));
    }
    // Stored once all sprites are cut, so an error on the way leaves no partial entry. A repeated
    // call replaces the earlier textures.
    processWide<CutAtlases>().set(atlasName, std::move(textures));
    return true;
}

std::shared_ptr<Texture2D> LuaHelper::S_GetSpriteAtlasToTexture2D(const std::string& atlasName,
                                                                  const std::string& spriteName) {
    // Being a reference to the shared store, this also sees the entry that the initialisation adds
    // below. An atlas that fails to load leaves no entry, so the next request tries again.
    const CutAtlases& cut = processWide<CutAtlases>();
    if (!cut.contains(atlasName) && !S_init_spriteAtlas2Texture(atlasName)) {
        return nullptr;
    }
    const std::shared_ptr<Texture2D>* texture = cut.at(atlasName).find(spriteName);
    return texture ? *texture : nullptr;
}

std::shared_ptr<MyAtlas> LuaHelper::loadMyAtlasForAnimator(const std::string& folder) {
    if (!folderExists(folder)) {
        return nullptr;
    }
    const auto atlas = std::make_shared<MyAtlas>();
    atlas->atlasPath = stemOf(absolutePath(folder));
    // addFrame writes through this map, so it has to be in place before the first frame.
    atlas->spriteDic = MyAtlas::SpriteMap();
    std::vector<std::string> files = listFiles(folder);
    // Names are ordered as text, not as numbers: "10" comes before "2", while "02" comes before
    // "10". Numbered frames therefore need leading zeros to keep their order.
    std::ranges::stable_sort(files, {}, stemOf);
    for (const std::string& file : files) {
        const std::string extension = toLower(extensionOf(file));
        // Other files are passed over, and a folder without pictures gives an empty atlas, not
        // null.
        if (extension == ".jpg" || extension == ".png") {
            addFrame(*atlas, joinPath(folder, file));
        }
    }
    return atlas;
}

}  // namespace hollin
