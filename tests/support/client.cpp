/*
 * Boots the real start-up inside a test from files that it writes first, then lets the test run
 * chunks in the started Lua state. The constructor must finish before `run` or `set`, as both go
 * to the static `LuaScriptMgr::lua` and not to a member. The ship functions write the
 * application's data in its shipped form: scripts as checked chunks, the config as a header
 * followed by cipher text.
 */
#include "support/client.h"

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "build_settings.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "core/script_chunk.h"
#include "data/aes_utils.h"
#include "engine/assets/scene_loader.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

constexpr std::string_view startScript = R"(
function UI_GameStart_Awake(view)
    QuarlEngine.Object.Destroy(view.sceneObject)
    GameMain.DoStart()
end
)";

// `events or {}` keeps what is already recorded if this script runs again in the same state.
constexpr std::string_view dispatchGlobals = R"(
events = events or {}
EventManager = { SendEvent = function(...) events[#events + 1] = { ... } end }
LuaError = QuarlEngine.Debug.LogError
function LuaCompAwake() return 0, nil end
for name in ("LuaEntry LuaLog LuaCompStart LuaCompOnPressed LuaCompOnEnable LuaCompOnDisable LuaCompOnDestroy "
    .. "LuaCompOnVisible LuaCompCall LuaCompDragReceive ApplicationQuit LuaUpdate LuaLateUpdate LuaFixedUpdate "
    .. "LuaLateOverUpdate"):gmatch("%S+") do
    _G[name] = function() end
end
)";

}  // namespace

Client::Client(const Setup& setup) {
    // The line break keeps the last setting on a line of its own even when `setup.config` does not
    // end in one.
    shipConfig(setup.config + "\nisRendlebaum=1");
    shipScript("preinit/UI_GameStart.lua", startScript);
    shipScript("base/GameInit.lua", concat(dispatchGlobals, setup.mainScript));
    // No report leaves the client, whose answer would reach the log at some unknown moment of the test.
    replaceFile(GameConfig::cachePath() + "/first.txt", std::string_view("installed"));
    GameConfig::catrack().clear();

    loadScene(GameMain::startScene);
    runFramesUntil([] { return LuaScriptMgr::lua != nullptr; });
    // The Lua state has to exist first; the globals then go in before the remaining frames of the
    // start-up run.
    addTestGlobals(*LuaScriptMgr::lua);
    runFramesUntil([] { return static_cast<bool>(LuaScriptMgr::LuaSendEvent); });
}

Any Client::run(std::string_view chunk) {
    return runOrFail(*LuaScriptMgr::lua, textOf(makeScriptChunk(viewOf(chunk))));
}

void Client::set(const std::string& global, const Any& value) {
    setGlobal(*LuaScriptMgr::lua, global, value);
}

void shipFile(const std::string& name, std::string_view content) {
    replaceFile(joinPath(GameConfig::dataPath(), name), content);
}

void shipScript(const std::string& name, std::string_view source) {
    shipFile("Lua/" + name, textOf(makeScriptChunk(viewOf(source))));
}

void shipConfig(std::string_view text) {
    const Bytes cipher = AESUtils::Encrypt(viewOf(text), BuildSettings::configKey);
    shipFile("config.txt", concat(textOf(AESUtils::HEAD), textOf(cipher)));
}

}  // namespace hollin
