/*
 * Steps through an atlas's frames by real time and shows them on the image or sprite renderer of
 * the same object. Both Init overloads end in Play, which rewinds and then sizes and places the
 * object by the first frame. After that, onUpdate only swaps the sprite, so later frames keep the
 * first one's size and position.
 */
#include "patches/my_animator.h"

#include "engine/host/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "patches/my_atlas.h"
#include "patches/my_patch_manager.h"

namespace hollin {

void MyAnimator::Init(std::shared_ptr<MyAtlas> atlas) {
    myAtlas = std::move(atlas);
    Init("", false);
}

void MyAnimator::Init(const std::string& atlasName, bool isUILayer) {
    findTargets();
    if (!atlasName.empty()) {
        myAtlas = MyPatchManager::GetMyAtlas(atlasName);
    }
    Play(isUILayer);
}

void MyAnimator::Play(bool isUILayer) {
    if (!myAtlas) {
        return;
    }
    startTime = Time::realtimeSinceStartup();
    // A speed of 25 gives 0.04 seconds a frame. Zero or less falls back to 0.1, which also avoids
    // a division by zero.
    timePerFrame = myAtlas->frameSpeed > 0 ? 1 / static_cast<float>(myAtlas->frameSpeed) : 0.1f;
    curIndex = 0;
    if (myAtlas->spriteList.isNullOrEmpty()) {
        return;
    }
    MySprite& first = currentFrame();
    const Vector2 size{static_cast<float>(first.width), static_cast<float>(first.height)};
    const Vector2 offset{myAtlas->offsetX, myAtlas->offsetY};
    const float scale = myAtlas->scale;
    if (image) {
        image->setSprite(first.sprite());
        place(size, scale, offset);
    } else if (sr) {
        // A sprite's pivot is its lower left corner, so centring it takes half its size, in pixels on the UI layer
        // and in units elsewhere. Keep the order of the terms: a float result depends on it.
        sr->sprite = first.sprite();
        // With no offset, a sprite of 100 by 60 at scale 2 gets the corner (-100, -60) on the UI
        // layer, and (-1, -0.6) elsewhere.
        const Vector2 corner = isUILayer ? Vector2{offset.x - size.x * 0.5f * scale, offset.y - scale * size.y * 0.5f}
                                         : Vector2{offset.x - size.x / 200 * scale, offset.y - scale * size.y / 200};
        place(size, isUILayer ? Sprite::usualPixelsPerUnit * scale : scale, corner);
    }
}

void MyAnimator::onUpdate() {
    const float now = Time::realtimeSinceStartup();
    if (!myAtlas || myAtlas->spriteList.isNullOrEmpty() || now - startTime <= timePerFrame) {
        return;
    }
    // An update moves on by one frame at most, and the wait starts again from now, so a stall
    // delays the loop but skips nothing. The test against the present size also returns to 0 if
    // the list has shrunk below the index.
    curIndex = curIndex + 1 < myAtlas->spriteList.size() ? curIndex + 1 : 0;
    startTime = now;
    const std::shared_ptr<Sprite> sprite = currentFrame().sprite();
    if (image) {
        image->setSprite(sprite);
    }
    if (sr) {
        sr->sprite = sprite;
    }
}

// Runs at creation and again in Init, so a component added in between is found.
void MyAnimator::findTargets() {
    image = sceneObject().getComponent<Image>();
    sr = sceneObject().getComponent<SpriteRenderer>();
}

MySprite& MyAnimator::currentFrame() const {
    return required(myAtlas->spriteList[curIndex], "the frame");
}

void MyAnimator::place(Vector2 size, float scale, Vector2 position) const {
    transform().setLocalScale(Vector3::one() * scale);
    if (RectTransform* rect = RectTransform::findOn(sceneObject())) {
        rect->setSizeDelta(size);
        rect->setAnchoredPosition3D(withZ(position));
    } else {
        transform().setLocalPosition(withZ(position));
    }
}

}  // namespace hollin
