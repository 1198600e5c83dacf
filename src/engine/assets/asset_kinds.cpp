/*
 * Lists which loader reads which extensions as which type of asset. AssetSource goes down the
 * table and takes the first kind that gives the wanted type and has a file of that name, so the
 * order of the entries matters: a picture asked for as a plain Object comes as a texture, not a
 * sprite.
 */
#include "engine/assets/asset_kinds.h"

#include "engine/anim/animator_controller.h"
#include "engine/anim/controller_file.h"
#include "engine/assets/template_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/media/audio_clip.h"
#include "engine/media/video_clip.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/render/art_files.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"

namespace hollin {
namespace {

std::shared_ptr<Object> loadPrefab(const AssetFile& file) {
    return sharedOf(*loadTemplate(file.path, textOf(file.content), file.references));
}

std::shared_ptr<Object> loadFont(const AssetFile& file) {
    return std::make_shared<Font>(file.path, file.content);
}

// For types whose constructor needs only the file's bytes.
template <class T>
std::shared_ptr<Object> loadFromBytes(const AssetFile& file) {
    return std::make_shared<T>(file.content);
}

}  // namespace

std::span<const AssetKind> assetKinds() {
    // Static, because the returned span refers to it and AssetSource keeps pointers to its entries
    // in the keys of loaded files.
    static const AssetKind kinds[] = {
        {".prefab", typeid(SceneObject), loadPrefab},

        {".spriteatlas", typeid(SpriteAtlas), loadAtlasFile, findSpriteInAtlas},
        {".mat", typeid(Material), loadMaterialFile},
        {".mesh", typeid(Mesh), loadMeshFile},
        {".navmesh", typeid(NavMeshData), NavMeshData::load},
        {".controller", typeid(AnimatorController), loadControllerFile},
        {".png .jpg .jpeg", typeid(Texture2D), loadTextureFile},
        {".png .jpg .jpeg", typeid(Sprite), loadSpriteFile},
        {".ttf .otf .ttc", typeid(Font), loadFont},

        {".wav .mp3 .ogg .aac .m4a", typeid(AudioClip), loadFromBytes<AudioClip>},
        {".mp4 .mov .webm", typeid(VideoClip), loadFromBytes<VideoClip>},
        {".txt .bytes .json .xml .csv .lua", typeid(TextAsset), loadFromBytes<TextAsset>},
    };
    return kinds;
}

}  // namespace hollin
