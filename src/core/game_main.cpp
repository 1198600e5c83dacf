/*
 * Ties the engine's callbacks to the script host and keeps the named panels. onCreate prepares
 * process-wide settings and the log hook, onStart launches the startUp routine, and from then on
 * the frame callbacks drive the scripts. The host appears only late in that routine, so the
 * callbacks test for it each time. Errors thrown by a script step are caught here, and the rest of
 * the frame goes on.
 */
#include "core/game_main.h"

#include "binding/lua_machine.h"
#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "core/raycast_mgr.h"
#include "core/touch_casts.h"
#include "diagnostics/capture/log_cat.h"
#include "diagnostics/fps_counter.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "patches/dynamic_atlas.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

/// The host pauses the application while it is starting, which the scripts should not take for the player leaving.
constexpr float quietSeconds = 5;

void updateScripts(LuaScriptMgr& host) {
    try {
        host.Update();
    } catch (const std::exception& error) {
        const std::string text = fullTextOf(error);
        // An error that repeats every frame is reported once. Errors A, A, B, A give three
        // reports: A, B, A. A frame without an error does not reset lastError, so A, then a good
        // frame, then A gives one.
        if (std::exchange(GameMain::lastError, text) != text) {
            LuaScriptMgr::LuaError(text);
        }
    }
}

// Shared by the late and fixed steps. Unlike updateScripts, it logs a repeated error each time.
void runScriptStep(void (LuaScriptMgr::*step)()) {
    GameMain::realtime = Time::realtimeSinceStartup();
    try {
        if (LuaScriptMgr::Instance) {
            (*LuaScriptMgr::Instance.*step)();
        }
    } catch (const std::exception& error) {
        Log::error(fullTextOf(error));
    }
}

}  // namespace

GameMain::GameMain()
    : isPc(Application::platform() == RuntimePlatform::WindowsPlayer), m_raycastMgr(std::make_shared<RaycastMgr>()) {}

void GameMain::onCreate() {
    // Set first, since the static accessors and DoStart go through it.
    instance = this;
    keepSceneReferences();
    modelDefaultAngle = 52;
    Application::sleepTimeout = Application::neverSleep;
    LuaMachine::debugLog = true;
    Shader::globalMaximumLod = 300;
    Log::addHook(Log::Hook(this, LogCallback), Log::Threads::Main);
    C_LogCat::GetInstance().S_Init();
    sendLastCrashReport();
}

/// The game loads scenes of its own, but is handed these only once, and every routine would end with this object.
void GameMain::keepSceneReferences() {
    const Handle<Component> lasting[] = {this,    mainCamera,   _uiCamera,      miniMapCamera,
                                         _uiRoot, _bloodParent, _dropItemParent};
    for (const Handle<Component>& component : lasting) {
        if (component) {
            component->sceneObject().keepAcrossScenes();
        }
    }
}

void GameMain::onStart() {
    startRoutine(startUp());
}

void GameMain::onUpdate() {
    // Caps the speed before the scripts run: 2 becomes 1, while 0.5 or a full stop at 0 stays.
    if (Time::timeScale() > 1) {
        Time::setTimeScale(1);
    }
    realtime = Time::realtimeSinceStartup();
    if (LuaScriptMgr::Instance) {
        updateScripts(*LuaScriptMgr::Instance);
    }
    castTouches(*this);
    if (LuaHelper::dynamicAtlas) {
        LuaHelper::dynamicAtlas->Update();
    }
}

void GameMain::onLateUpdate() {
    runScriptStep(&LuaScriptMgr::LateUpdate);
}

void GameMain::onFixedUpdate() {
    runScriptStep(&LuaScriptMgr::FixedUpdate);
}

void GameMain::onPause(bool paused) {
    // Pause and resume are judged separately by the time at which they arrive: one at 3 seconds is
    // dropped, one at 6 is sent.
    if (Time::time() > quietSeconds) {
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_OnApplicationPause, paused});
    }
}

bool GameMain::IsPointerOverGameObject(Vector3 screenPosition) const {
    return isCoveredByUi(screenPosition.xy());
}

bool GameMain::AddPanel(const std::string& name, Handle<SceneObject> panel) {
    if (!panel) {
        m_managerPanel->remove(name);
        return false;
    }
    // As a child of this object, which is kept across scenes, a parked panel outlives scene
    // changes too.
    panel->transform().setParent(&transform(), Keep::LocalPlacement);
    panel->setActive(false);
    m_managerPanel->set(name, panel);
    return true;
}

Handle<SceneObject> GameMain::GetObjByName(const std::string& name) const {
    const Handle<SceneObject>* panel = m_managerPanel->find(name);
    return panel ? *panel : nullptr;
}

void GameMain::ClearManagerPanel() {
    for (const Handle<SceneObject>& panel : m_managerPanel->values()) {
        destroyNow(panel);
    }
    // Emptied in one go after the loop, because removing entries inside it would change the map
    // while it is being walked.
    m_managerPanel->clear();
}

void GameMain::SetFpsEnabled(bool isEnabled) {
    // fc is looked up in startUp, so a call before that does nothing.
    if (fc) {
        fc->setEnabled(isEnabled);
    }
}

void GameMain::appendServerConsoleText(const std::string& line) {
    serverConsoleText += line + "\n";
}

}  // namespace hollin
