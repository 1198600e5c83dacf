#include "util/util_pic.h"

#include "engine/assets/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/clone.h"
#include "resources/resource_manager.h"

namespace hollin::WW {

std::shared_ptr<Sprite> UtilPic::GetGUISpriteByAtlas(const std::string& loadName) {
    const std::shared_ptr<SpriteAtlas> atlas = Resources::load<SpriteAtlas>("Atlas/prop Sprite Atlas");
    return atlas ? atlas->getSprite(loadName) : nullptr;
}

Handle<SceneObject> UtilPic::addPerfabByAllPathName(const std::string& name, Handle<SceneObject> itRoot) {
    const auto original = std::dynamic_pointer_cast<SceneObject>(ResourceManager::Load(name, true));
    const Handle<SceneObject> copy = instantiate(required(original, "the template \"" + name + "\""));
    if (itRoot) {
        copy->transform().setParent(&itRoot->transform());
    }
    copy->transform().setLocalScale(Vector3::one());
    copy->transform().setLocalPosition({});
    return copy;
}

void UtilPic::UnloadSprite() {
    destroyNow(uiSpri.get());
}

}  // namespace hollin::WW
