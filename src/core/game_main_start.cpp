/*
 * Takes the client from the loaded scene to running scripts. startUp reads the configuration,
 * applies what depends on it, shows the splash and settles the channel code if asked to. Each
 * route then reaches Start2, which prepares the bundles, creates the script host and opens the
 * start view. The start script later calls DoStart, which hands control to "LuaEntry".
 */
#include "base/text.h"
#include "binding/lua_machine.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "data/user_prefs.h"
#include "diagnostics/fps_counter.h"
#include "diagnostics/secret_mask.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/media/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/web/web_request.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_file_manager.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

constexpr float splashSeconds = 4;
// A server that never answers delays the start by three full timeouts, after which Start2 runs
// without a channel code.
constexpr int channelLookupTries = 3;
constexpr float channelLookupTimeout = 10;

void reportActivation() {
    const std::string url = GameConfig::getConfig("apiurl");
    if (!url.empty()) {
        Log::info("dddd apireport url == " + maskSecrets(url));
        // The query is appended as it stands, so "apiurl" must not have one of its own. Masking
        // applies to the log line only.
        LuaHelper::httpRequest2(url + "?a=activate", nullptr, 0);
    }
}

// The field serves this run. The saved copy lets GetUrlChannelCode skip the lookup in the next
// one.
void adoptChannel(const std::string& code) {
    GameConfig::channelNumber = code;
    UserPrefs userData = GameConfig::loadUserData();
    userData.SetString("channelCode", code);
    userData.Save();
}

void adoptBoxChannel() {
    if (!GameMain::boxChannelCode.empty()) {
        adoptChannel(GameMain::boxChannelCode);
    }
    Log::info("-------YYYYYYY-----fromBoxStartup get channelCode:" + GameMain::boxChannelCode);
}

// The first matching line wins. In "ip=1\r\nchannel=abc\r\n" the trim removes the "\r" and the
// result is "abc".
std::optional<std::string> channelIn(std::string_view reply) {
    for (const std::string& line : split(reply, "\n")) {
        const std::vector<std::string> parts = split(trim(line), "=");
        if (parts.size() > 1 && parts[0] == "channel") {
            return parts[1];
        }
    }
    return std::nullopt;
}

Handle<AudioListener> findAudioListener() {
    SceneObject& object = required(Scene::find("AudioListener"), "the scene object AudioListener");
    object.keepAcrossScenes();
    return object.getComponent<AudioListener>();
}

}  // namespace

Routine GameMain::startUp() {
    GameConfig::loadConfig();
    SetScreenType();
    reportActivation();
    // Must follow loadConfig, whose ChannelNumber line would otherwise overwrite the box's code.
    if (fromBoxStartup) {
        adoptBoxChannel();
    }
    AssetFileManager::InitPathInfo();
    // With the attribution SDK the channel is still to be named, so no install report goes out
    // here.
    if (!GameConfig::usesAttributionSdk()) {
        SendFirstHit();
    }
    fc = sceneObject().getComponent<FpsCounter>();
    SetFpsEnabled(GameConfig::DebugMode);
    Application::targetFrameRate = 60;
    audioListener = findAudioListener();

    if (GameConfig::getConfig("isRendlebaum") != "1") {
        co_await WaitSplash();
    }
    if (GameConfig::getConfig("iskmgetchannel") == "1") {
        // This only starts another routine and returns, so the log line below does not wait for
        // Start2 as it does in the other branch.
        GetUrlChannelCode();
    } else {
        co_await Start2();
    }
    Log::info(concat("copyTextureSupport=", Graphics::supportsCopyTexture ? "Basic" : "None"));
}

Routine GameMain::WaitSplash() {
    LoadView("GameStart/UI_GameSplash");
    co_await seconds(splashSeconds);
}

void GameMain::GetUrlChannelCode() {
    const std::string stored = GameConfig::loadUserData().GetString("channelCode").value_or("");
    if (!stored.empty()) {
        GameConfig::channelNumber = stored;
    }
    // A code from "user.data" replaces the configured one, and the server is asked only when both
    // are empty.
    startRoutine(GameConfig::channelNumber.empty() ? GetUrlCode() : Start2());
}

Routine GameMain::GetUrlCode() {
    for (int retryCount = 0; retryCount < channelLookupTries; ++retryCount) {
        const std::string url = GameConfig::statisticsUrl() + "/ccclient?ip=" + LuaHelper::getIpAddress();
        const WebRequest request = WebRequest::get(url, channelLookupTimeout);
        co_await request;
        if (!request.reply().ok()) {
            continue;
        }
        if (const std::optional<std::string> code = channelIn(request.reply().text())) {
            adoptChannel(*code);
            Log::info("getchannel byip channelcode = " + *code);
        }
        // Only a failed request is repeated. A good reply ends the loop even if it names no
        // channel.
        break;
    }
    co_await Start2();
}

Routine GameMain::Start2() {
    co_await AssetBundleManager::Init();
    // A script can start this routine too, and its machine cannot be replaced under it.
    co_await until([] { return !LuaScriptMgr::isScriptRunning(); });
    LuaScriptMgr::create();
    // Instance is already visible during this wait, so the frame callbacks may reach the host
    // before its Start.
    co_await nextFrame();
    LuaScriptMgr::Instance->Start();
    co_await nextFrame();
    LoadView(startView);
}

void GameMain::DoStart() {
    instance->startRoutine(instance->GameStart2());
}

Routine GameMain::GameStart2() {
    // The script that called DoStart gets to return before the main script runs.
    co_await nextFrame();
    required(LuaScriptMgr::Instance, "the script host").OnBundleLoaded();
    // Looked up after OnBundleLoaded, since the main script has to run before its functions can be
    // found. The order of the arguments below is a contract with that function.
    const LuaFunction entry = LuaScriptMgr::lua->findFunction("LuaEntry");
    if (!entry) {
        throwAbsent("the script function LuaEntry");
    }
    entry(_uiRoot, _uiCamera, mainCamera, _dropItemParent);
}

}  // namespace hollin
