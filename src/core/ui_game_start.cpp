/*
 * Lays out the progress bar, runs the start script, and passes the view's lifecycle and outside
 * events on to global functions of that script. The functions are looked up once in onCreate, and
 * the later callbacks rely on them. The instance and the event function are shared by all views,
 * so the view created last takes them over.
 */
#include "core/ui_game_start.h"

#include "base/numbers.h"
#include "base/text.h"
#include "binding/lua_machine.h"
#include "core/game_config.h"
#include "core/lua_script_mgr.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

constexpr float spinDegreesPerSecond = 270;

}  // namespace

void UI_GameStart::sendEvent(int code, const Any& arg) {
    if (instance) {
        eventCall(code, arg);
    }
}

void UI_GameStart::onCreate() {
    instance = this;
    layOutBar();
    required(LuaScriptMgr::Instance, "the script host").DoFile("preinit/UI_GameStart.lua");
    Log::info("UI_GameStart.lua..........加载成功.............");

    // The lookups must follow DoFile, since the script defines these globals as it runs.
    LuaMachine& lua = *LuaScriptMgr::lua;
    awakeCall = lua.findFunction("UI_GameStart_Awake");
    startCall = lua.findFunction("UI_GameStart_Start");
    updateCall = lua.findFunction("UI_GameStart_Update");
    destroyCall = lua.findFunction("UI_GameStart_Destroy");
    eventCall = lua.findFunction("UI_GameStart_Event");
    // Each view component becomes a separate argument, in the order of the list.
    awakeCall.call(std::vector<Any>(viewComponents.begin(), viewComponents.end()));
}

void UI_GameStart::layOutBar() {
    LuaHelper::SetSprite(*sliderBg, bgName, 1920, 60, true);
    LuaHelper::SetSprite(*sliderFg, fgName, 1920, 60, true);
    if (GameConfig::getConfig("hfullScreen") == "1") {
        // In full-screen mode both pictures take the width of the view itself in place of the one
        // set above.
        const float width = RectTransform::of(sceneObject()).rect().width;
        sliderBgRt->setSize(Axis::Horizontal, width);
        sliderFgRt->setSize(Axis::Horizontal, width);
    }
    const std::string height = GameConfig::getConfig("bottomdis");
    // An empty setting leaves the bar where it is without a warning, while text that is no number,
    // or an infinite one, is logged. A value of "30" puts the background at {0, 30}; the
    // foreground's own position is not set here.
    if (const std::optional<float> y = tryParseFloat(height); y && std::isfinite(*y)) {
        sliderBgRt->setAnchoredPosition({0, *y});
    } else if (!height.empty()) {
        Log::warning("the setting bottomdis is not a number: " + excerptOf(height));
    }
}

void UI_GameStart::onUpdate() {
    updateCall();
    if (waitingGo && waitingGo->activeSelf()) {
        Transform& indicator = waitingGo->transform();
        const Vector3 turn{0, 0, spinDegreesPerSecond * Time::deltaTime()};
        // At 270 degrees a second, a frame of 0.02 seconds adds 5.4 degrees about z.
        indicator.setLocalEulerAngles(indicator.localEulerAngles() + turn);
    }
}

void UI_GameStart::onDestroy() {
    if (!instance) {
        return;
    }
    // The script's destroy function runs while the instance and eventCall are still set, so events
    // that it sends on the way out can still be delivered.
    runGuarded([this] { destroyCall(); });
    // After a reset, an earlier view may outlive the creation of the one that has replaced it.
    if (instance == this) {
        // The event function is static and would otherwise outlive the view, holding on to a
        // function of the script.
        eventCall = nullptr;
        instance = nullptr;
    }
}

}  // namespace hollin
