/*
 * Plays animations frame by frame or stage by stage. FrameAnimation keeps the timing in one
 * routine and leaves the pictures to showFrame and frameCount of its subclasses, while
 * GameObjAnimtion needs no routine and starts tweens from onUpdate.
 */
#include "ui/frame_animations.h"

#include "engine/anim/transform_tweens.h"
#include "engine/anim/tween.h"
#include "engine/host/clock.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace hollin {

void FrameAnimation::onEnable() {
    if (frameCount() > 0) {
        showFrame(0);
        startRoutine(play());
    }
}

Routine FrameAnimation::play() {
    // Starts at 1 because onEnable has shown frame 0. Three frames at 0.1 s appear at about 0, 0.1
    // and 0.2 s, and the end or the next round comes at 0.3 s, so the last frame gets its full
    // time.
    for (int index = 1;; ++index) {
        co_await seconds(intervalTime);
        if (index >= frameCount()) {
            if (!isLoop) {
                break;
            }
            index = 0;
        }
        showFrame(index);
    }
    sceneObject().setActive(false);
    d_playEndEvent();
}

void ImageSpreteAnimtion::S_SetRadius(float radius) {
    RectTransform::of(sceneObject()).setSizeDelta({2 * radius, 2 * radius});
}

void ImageSpreteAnimtion::onCreate() {
    image = sceneObject().getComponent<Image>();
}

void ImageSpreteAnimtion::showFrame(int index) {
    required(image, "the animation's image").setSprite(sprites[index]);
}

void Texture2dAnimtion::onCreate() {
    if (texIndexName.empty()) {
        texIndexName = "_MainTex";
    }
    material = required(sceneObject().getComponent<Renderer>(), "the animation's renderer").material();
}

void Texture2dAnimtion::showFrame(int index) {
    required(material, "the animation's material").setTexture(texIndexName, texture2s[index]);
}

void GameObjAnimtion::onUpdate() {
    if (!stages.empty() && Time::time() > endTime) {
        // The remainder keeps the index in range if the public list has shrunk since the last
        // stage: index 2 in a list of two gives stage 0.
        begin(stages[index % stages.size()]);
        index = (index + 1) % stages.size();
    }
}

void GameObjAnimtion::begin(const C_Stage& stage) {
    endTime = Time::time() + stage.duration;
    if (stage.isUseLocalPosition) {
        tweenLocalPosition(transform(), stage.localPosition, stage.duration)->setEase(stage.localPositionEase);
    }
    if (stage.isUseLocalEulerAngles) {
        tweenRotation(transform(), stage.localEulerAngles, stage.duration)->setEase(stage.localEulerAnglesEase);
    }
    if (stage.isUseLocalScale) {
        tweenScale(transform(), stage.localScale, stage.duration)->setEase(stage.localScaleEase);
    }
}

}  // namespace hollin
