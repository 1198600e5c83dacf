/*
 * Gives objects their sprites back by name and finds custom shaders and fonts. `initTexture` walks
 * the markers below an object, and `rebindSprite` takes the name of the sprite now shown and looks
 * it up in the marker's atlas or in the dynamic atlas. Shaders and fonts come from list components
 * on two templates, whose handles `ResourceManager` keeps between calls.
 */
#include "base/text.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "patches/atlas_name.h"
#include "patches/dynamic_atlas.h"
#include "patches/font_list.h"
#include "resources/asset_bundle_manager.h"
#include "resources/resource_manager.h"
#include "resources/shader_list.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

/// The image of an object or, when it has none, its sprite renderer.
class SpriteSlot {
public:
    // The renderer is looked up only when there is no image, so at most one of the two handles is
    // set.
    explicit SpriteSlot(const SceneObject& object)
        : image_(object.getComponent<Image>()), renderer_(image_ ? nullptr : object.getComponent<SpriteRenderer>()) {}

    std::shared_ptr<Sprite> sprite() const {
        if (image_) {
            return image_->sprite();
        }
        return renderer_ ? renderer_->sprite : nullptr;
    }

    /// Does nothing once the component is gone.
    void show(std::shared_ptr<Sprite> sprite) const {
        if (image_) {
            image_->setSprite(std::move(sprite));
        } else if (renderer_) {
            renderer_->sprite = std::move(sprite);
        }
    }

private:
    Handle<Image> image_;
    Handle<SpriteRenderer> renderer_;
};

void rebindSprite(const AtlasName& marker) {
    const SpriteSlot slot(marker.sceneObject());
    if (marker.atlasName.empty() || !isPresent(slot.sprite())) {
        return;
    }
    // A copied sprite carries a suffix that the atlas does not know: "sword(Clone)" is looked up
    // as "sword".
    const std::string name = replaceAll(slot.sprite()->name(), "(Clone)", "");
    // The "prop" atlas is served by the dynamic atlas when there is one, and by `getSprite`
    // otherwise. A name that the chosen atlas lacks leaves the present sprite in place.
    if (const auto icons = LuaHelper::dynamicAtlas; icons && marker.atlasName == "prop") {
        if (icons->Contains(name)) {
            // The slot is captured by value because the icon may arrive after this function has
            // returned.
            icons->RequestSprite(name, nullptr, [slot](std::shared_ptr<Sprite> icon) { slot.show(std::move(icon)); });
        }
    } else if (const auto sprite = ResourceManager::getSprite(marker.atlasName, name)) {
        slot.show(sprite);
    }
}

/// Fetches the list component of the template `resource` unless it is at hand, and says whether there is such a
/// template.
template <class ListComponent>
bool fetchList(const char* resource, Handle<ListComponent>& list, Handle<SceneObject>& owner) {
    // Once found, the list is reused without loading. When the template is missing both handles
    // stay null, so the next call looks for it again.
    if (!list) {
        owner = dynamic_cast<SceneObject*>(AssetBundleManager::LoadResourceSync(resource).get());
        list = owner ? owner->getComponent<ListComponent>() : nullptr;
    }
    return static_cast<bool>(owner);
}

template <class T>
std::shared_ptr<T> findNamed(const Array<std::shared_ptr<T>>& assets, const std::string& name) {
    // Takes the first asset with exactly this name, in the same letter case, and passes over
    // entries that are null or destroyed.
    const auto found =
        std::ranges::find_if(assets, [&](const auto& asset) { return isPresent(asset) && asset->name() == name; });
    return found == assets.end() ? nullptr : *found;
}

}  // namespace

void ResourceManager::initTexture(SceneObject& object) {
    // Inactive children are included, so that parts shown later have their sprites too.
    for (const Handle<AtlasName>& marker : object.getComponentsInChildren<AtlasName>(Inactive::Include)) {
        rebindSprite(*marker);
    }
}

std::shared_ptr<Shader> ResourceManager::FindCustomShader(const std::string& name) {
    const bool hasList = fetchList("CustomShaderList", customShaders, customShadersOwner);
    return hasList ? findNamed(customShaders->shaders, name) : nullptr;
}

std::shared_ptr<Font> ResourceManager::FindCustomFont(const std::string& name) {
    const bool hasList = fetchList("CustomFontList", customFonts, customFontsOwner);
    return hasList ? findNamed(customFonts->fonts, name) : nullptr;
}

}  // namespace hollin
