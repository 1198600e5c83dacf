/*
 * Moves a fill value on the body and weapon materials between 0 and 1. setIsStone notes when each
 * part starts to change, and onLateUpdate turns the elapsed time into fills until both parts are
 * done. Separately, S_InitShadow replaces a model's shadow after a delay and uses a map shared by
 * all calls to drop repeats within a frame.
 */
#include "characters/shihua_effect.h"

#include "characters/character_shadow.h"
#include "engine/anim/animator.h"
#include "engine/host/clock.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "util/delayed.h"
#include "util/tools.h"

namespace hollin {
namespace {

std::shared_ptr<Material> materialOfPart(const SceneObject& model, std::string_view partName) {
    for (const Handle<Transform>& part : model.getComponentsInChildren<Transform>(Inactive::Include)) {
        // The model's own transform is passed over, so a model that is itself named "body" is not
        // taken for its part. The first match ends the search, even if it has no renderer.
        if (part != &model.transform() && part->name() == partName) {
            const Handle<SkinnedMeshRenderer> renderer = part->sceneObject().getComponent<SkinnedMeshRenderer>();
            return renderer ? renderer->material() : nullptr;
        }
    }
    return nullptr;
}

void setIfPresent(const std::shared_ptr<Material>& material, PropertyId property, float value) {
    if (isPresent(material)) {
        material->setFloat(property, value);
    }
}

/// Says whether the model is new to this frame. The entries of earlier frames go, so that the map does not grow.
bool noteRefresh(Transform& model) {
    auto& frames = *ShihuaEffect::duplicateFiliterDic;
    while (!frames.empty() && frames.begin()->second != Time::frameCount()) {
        // The key is copied first, since a reference into the map would point into the entry being
        // removed.
        frames.remove(std::shared_ptr(frames.begin()->first));
    }
    return frames.tryAdd(sharedOf(model), Time::frameCount());
}

}  // namespace

void ShihuaEffect::S_InitShadow(const Any& model) {
    const Transform* given = model.objectAs<Transform>();
    const Handle<SceneObject> object = given ? &given->sceneObject() : model.objectAs<SceneObject>();
    if (!object || !noteRefresh(object->transform())) {
        return;
    }
    // The handle is tested again when the delay ends, because the object may be gone by then. The
    // old shadow is destroyed at once, before the new one is added.
    C_Extend_Delayed::S_Delay(*C_Tools::mono(), 0.1f)->d_DelayEndEvent = [object] {
        if (object) {
            destroyNow(object->getComponent<CharacterShadow>());
            object->addComponent<CharacterShadow>();
        }
    };
}

void ShihuaEffect::onCreate() {
    bodyMat = materialOfPart(sceneObject(), "body");
    weaponMat = materialOfPart(sceneObject(), "weapen");
    mModelAnim = sceneObject().getComponent<Animator>();
    // A template that is stored as stone only shows it when started; its animator is left as it was stored.
    refreshHeights();
}

void ShihuaEffect::onStart() {
    isFirst = false;
    const float fill = _isStone ? 1 : 0;
    showFills(fill, fill);
}

void ShihuaEffect::setIsStone(bool stone) {
    _isStone = stone;
    if (!isFirst) {
        isChanging_ = true;
        startTime = Time::realtimeSinceStartup();
        // The weapon waits until the change has climbed to it. With time 1, bodyHeight 2,
        // weaponTop 1.5 and weaponBottom 0.8, it starts 0.25 s after the body when turning to
        // stone and 0.4 s after it when turning back.
        startTimeWeapon = startTime + timeToClimb(stone ? bodyHeight - weaponTop : weaponBottom);
        const float fill = stone ? 0 : 1;
        showFills(fill, fill);
    }
    if (mModelAnim) {
        mModelAnim->setEnabled(!stone);
    }
}

void ShihuaEffect::onLateUpdate() {
    refreshHeights();
    if (isChanging_) {
        const float bodyElapsed = Time::realtimeSinceStartup() - startTime;
        const float weaponElapsed = Time::realtimeSinceStartup() - startTimeWeapon;
        showFills(fillAfter(bodyElapsed, time), fillAfter(weaponElapsed, weaponTime));
        // Tested after the fills are shown, so the frame that ends the change still writes the
        // final values.
        isChanging_ = bodyElapsed < time || weaponElapsed < std::max(weaponTime, 0.0f);
    }
}

/// Exactly the final fill once the duration is over, however long the frame was.
float ShihuaEffect::fillAfter(float elapsed, float duration) const {
    // A negative elapsed time, while the weapon waits, gives progress 0. A duration of zero or
    // less avoids the division and jumps to 1 once elapsed reaches 0.
    const float progress = duration > 0 ? clamp01(elapsed / duration) : static_cast<float>(elapsed >= 0);
    return _isStone ? progress : 1 - progress;
}

void ShihuaEffect::refreshHeights() {
    static const PropertyId height("_ChangingHeight");
    setIfPresent(bodyMat, height, bodyHeight);
    setIfPresent(weaponMat, height, weaponTop - weaponBottom);
    // Overwritten on every late update, so a value set from outside does not last. With the
    // heights 2, 1.5 and 0.8 and time 1 it is 0.35 s.
    weaponTime = timeToClimb(weaponTop - weaponBottom);
}

void ShihuaEffect::showFills(float body, float weapon) {
    static const PropertyId fill("_Changing");
    rate = body;
    weaponRate = weapon;
    setIfPresent(bodyMat, fill, rate);
    setIfPresent(weaponMat, fill, weaponRate);
}

}  // namespace hollin
