#include "util/ui_main_extend.h"

#include "base/format.h"
#include "engine/anim/transform_tweens.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

constexpr int countingSteps = 30;

Routine countUp(Handle<Text> text, float value, float endValue, Action endEvent) {
    const float step = (endValue - value) / countingSteps;
    for (int shown = 1; shown < countingSteps; ++shown) {
        value += step;
        text->setText(formatNumber(value, "0"));
        co_await seconds(Time::deltaTime());
        if (!text) {
            co_return;
        }
    }
    text->setText(formatNumber(endValue, "0"));
    endEvent();
}

void pulse(Handle<Transform> picture, Vector3 scale) {
    tweenScale(*picture, scale, 0.6f)->setEase(Ease::InOutBack).onComplete([picture, scale] {
        tweenScale(*picture, scale * 0.8f, 0.2f);
    });
}

}  // namespace

void UI_Main_Extend::S_TextChange(Text& text, Component& mono, float startValue, float endValue, Action endEvent) {
    mono.startRoutine(countUp(&text, startValue, endValue, std::move(endEvent)));
}

Handle<UI_Main_Extend::C_循环播放表情> UI_Main_Extend::S_循环播放表情(Image& z表情图,
                                                                      Array<std::shared_ptr<Sprite>> z表情表,
                                                                      float z缩放比例) {
    if (z表情表.isNullOrEmpty()) {
        Log::error("S_循环播放表情 needs at least one sprite");
        return nullptr;
    }
    const Handle<C_循环播放表情> loop = z表情图.sceneObject().getOrAddComponent<C_循环播放表情>();
    loop->startRoutine(loop->showInTurn(&z表情图, std::move(z表情表), z缩放比例));
    return loop;
}

Routine UI_Main_Extend::C_循环播放表情::showInTurn(Handle<Image> image, Array<std::shared_ptr<Sprite>> sprites,
                                                   float scale) {
    for (int index = 0; isAlive() && sceneObject().activeInHierarchy(); index = (index + 1) % sprites.size()) {
        image->setSprite(sprites[index]);
        pulse(&image->transform(), Vector3::one() * scale);
        co_await seconds(1.5f);
        image->transform().setLocalScale(Vector3::one() / scale);
        d_EndEvent(index);
    }
    d_EndEvent = nullptr;
}

void UI_Main_Extend::C_循环播放表情::S_停止事件() {
    SceneObject& object = sceneObject();
    object.setActive(false);
    object.setActive(true);
}

}  // namespace hollin
