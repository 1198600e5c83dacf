#include "engine/assets/asset_kinds.h"

#include "engine/assets/template_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

std::shared_ptr<Object> loadPrefab(const AssetFile& file) {
    return sharedOf(*loadTemplate(file.path, textOf(file.content), file.references));
}

template <class T>
std::shared_ptr<Object> loadFromBytes(const AssetFile& file) {
    return std::make_shared<T>(file.content);
}

}  // namespace

std::span<const AssetKind> assetKinds() {
    static const AssetKind kinds[] = {
        {".prefab", typeid(SceneObject), loadPrefab},

        {".txt .bytes .json .xml .csv .lua", typeid(TextAsset), loadFromBytes<TextAsset>},
    };
    return kinds;
}

}  // namespace hollin
