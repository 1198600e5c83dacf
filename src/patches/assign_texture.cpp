/*
 * Loads a picture into an image on creation, then sizes it on start to cover the root rectangle,
 * cropping nothing but letting it overhang.
 */
#include "patches/assign_texture.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "resources/asset_file_manager.h"

namespace hollin {

void AssignTexture::SetFullBg() {
    if (!image || !isPresent(image->sprite())) {
        return;
    }
    const Vector2 root = required(RectTransform::findOn(sceneObject().root()), "the root's rectangle").rect().size();
    const Vector2 picture = image->sprite()->rect().size();
    const Vector2 middle{0.5f, 0.5f};
    RectTransform& own = RectTransform::of(sceneObject());
    // With both anchors at one point, the size delta below is the full size.
    own.setAnchors(middle, middle);
    own.setPivot(middle);
    // The larger ratio wins: a 1920x1080 picture on a 2400x1080 root becomes 2400x1350.
    if (root.x / picture.x >= root.y / picture.y) {
        own.setSizeDelta({root.x, root.x * picture.y / picture.x});
    } else {
        own.setSizeDelta({root.y * picture.x / picture.y, root.y});
    }
}

void AssignTexture::onCreate() {
    // Without an image or a file, the present sprite stays.
    if (const Bytes file = image ? AssetFileManager::LoadFileSync(textureName) : nullptr) {
        image->setSprite(Sprite::ofWhole(Texture2D::decode(file)));
    }
}

void AssignTexture::onDestroy() {
    if (clearSpriteOnDestory && image) {
        image->setSprite(nullptr);
    }
}

}  // namespace hollin
