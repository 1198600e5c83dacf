/*
 * Chooses between portrait and landscape and fits the UI to the choice. SetScreenType settles the
 * setting, and the two setters change the screen's orientation and the canvas's reference
 * resolution together, so that the layout matches the screen's shape.
 */
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/user_prefs.h"
#include "engine/host/java_bridge.h"
#include "engine/host/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"

namespace hollin {
namespace {

// Portrait allows portrait alone, landscape allows both of its sides, and upside-down portrait is
// off in either case.
void holdOrientation(ScreenOrientation orientation) {
    const bool isPortrait = orientation == ScreenOrientation::Portrait;
    Screen::autorotateToPortrait = isPortrait;
    Screen::autorotateToPortraitUpsideDown = false;
    Screen::autorotateToLandscapeLeft = !isPortrait;
    Screen::autorotateToLandscapeRight = !isPortrait;
    Screen::setOrientation(orientation);
}

}  // namespace

Handle<CanvasScaler> GameMain::canvasScaler() const {
    return _uiRoot ? _uiRoot->sceneObject().getComponent<CanvasScaler>() : nullptr;
}

void GameMain::SetScreenType() {
    Log::info("dddd GameMain start SetScreenType");
    const std::string chosen = GameConfig::loadUserData().GetString("screentype").value_or("");
    // The player's stored choice wins over the configuration and is written back, so later readers
    // of the table see the value in force. With no choice stored, the configured value must
    // already be loaded.
    if (!chosen.empty()) {
        GameConfig::setConfig("screentype", chosen);
    }
    // Only "1" means portrait; an absent key or other text gives landscape.
    if (GameConfig::getConfig("screentype") == "1") {
        SetPortrait();
    } else {
        SetLandscape();
    }
}

void GameMain::SetPortrait() {
    holdOrientation(ScreenOrientation::Portrait);
    applyResolution(portraitResolution);
    Log::info("dddd GameMain SetPortrait");
}

void GameMain::SetLandscape() {
    holdOrientation(ScreenOrientation::LandscapeLeft);
    applyResolution(landscapeResolution);
    Log::info("dddd GameMain SetLandscape");
}

void GameMain::applyResolution(Vector2 resolution) const {
    if (const Handle<CanvasScaler> scaler = canvasScaler()) {
        scaler->setReferenceResolution(resolution);
    }
}

void GameMain::HideAndroidSplash() {
    Log::info("dddd call HideSplash");
    try {
        JavaBridge& java = JavaBridge::current();
        java.call(java.findClass("com.talmo.pingtai.MainActivity"), "HideSplash", {});
    } catch (const JavaError& error) {
        Log::error("dddd HideAndroidSplash error:" + fullTextOf(error));
    }
}

}  // namespace hollin
