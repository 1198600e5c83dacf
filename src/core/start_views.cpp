/*
 * Drives the start views: the splash runs as a timed routine that ends by destroying its own scene
 * object, the loading bar shows whatever SetPrecess was last given, and the other two set
 * themselves up once in onStart.
 */
#include "core/start_views.h"

#include "base/numbers.h"
#include "core/game_config.h"
#include "core/tween_ext.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/gui_tween_colors.h"
#include "util/object_util.h"

namespace hollin {

Routine UI_GameSplash::play() {
    m_EngineLogo->setActive(false);
    co_await seconds(1);

    m_TextImageGo->setActive(true);
    GUITweenAlpha& fade = *ObjectUtil::AddMissingComponent<GUITweenAlpha>(*m_TextImageGo);
    fade.duration = 1.5f;
    fade.style = GUITweener::Style::PingPong;
    fade.from = 0;
    fade.to = 1;
    // The fade takes 1.5 seconds up and 1.5 back, so three seconds cover one whole pass.
    co_await seconds(3);

    m_TextImageGo->setActive(false);
    destroy(&sceneObject());
}

void UI_UpdateLoading::SetPrecess(const std::string& info, float state) {
    stateInfo->setText(info);
    processBar->setFillAmount(state);
    // Rounds down, so 0.999 shows as 99%.
    percentInfo->setText(concat(floorToInt(state * 100), "%"));
}

void UI_UpdateLoading::onStart() {
    processBar->setFillAmount(0);
}

void StartBack::onStart() {
    verText->setText("版本号：" + GameConfig::clientVersion);
}

void TDoRotation::onStart() {
    TweenExt::LocalRotateZ(transform(), 360, duration, RotateMode::FastBeyond360)->setEase(Ease::Linear).setLoops(-1);
}

}  // namespace hollin
