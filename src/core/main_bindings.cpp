/*
 * Describes GameMain, RaycastMgr and FpsCounter to the script binding under fixed names.
 * describeGameMain registers the GameMain component once and hands its builder to three helpers,
 * which add the static members, the instance members and the functions in turn. The helpers take
 * the builder by value and return nothing, so what they add has to reach the registration through
 * the copy.
 */
#include "binding/registry.h"
#include "core/game_main.h"
#include "core/raycast_mgr.h"
#include "diagnostics/fps_counter.h"
#include "engine/media/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"

namespace hollin {
namespace {

// The members are template arguments, so renaming or removing one in GameMain stops this from
// compiling. The strings are independent of that: an edited string still compiles, but changes the
// name under which the member is registered. Keep a string as it is when only the C++ member is
// renamed.
void describeSharedFields(ClassBuilder<GameMain> type) {
    type.staticProperty<&GameMain::instance>("instance")
        .staticProperty<&GameMain::realtime>("realtime")
        .staticProperty<&GameMain::modelDefaultAngle>("modelDefaultAngle")
        .staticProperty<&GameMain::sceneObjAngle>("sceneObjAngle")
        .staticProperty<&GameMain::fromBoxStartup>("fromBoxStartup")
        .staticProperty<&GameMain::boxChannelCode>("boxChannelCode")
        .staticProperty<&GameMain::boxPhone>("boxPhone")
        .staticProperty<&GameMain::boxToken>("boxToken")
        .staticProperty<&GameMain::hideSplashSuccess>("hideSplashSuccess")
        .staticProperty<&GameMain::audioListener>("audioListener")
        .staticProperty<&GameMain::messageBoxGo>("messageBoxGo")
        .staticProperty<&GameMain::lastError>("lastError")
        .staticProperty<&GameMain::lastShowLogFrameCount>("lastShowLogFrameCount")
        .staticProperty<&GameMain::mapRes>("mapRes")
        .staticProperty<&GameMain::roleTrans>("roleTrans")
        .staticProperty<&GameMain::serverConsoleText>("serverConsoleText")
        .staticProperty<&GameMain::luaCompdefineDatas>("luaCompdefineDatas")
        .staticProperty<&GameMain::newServerIp>("newServerIp")
        .staticProperty<&GameMain::newServerPort>("newServerPort")
        .staticProperty<&GameMain::uiRoot>("uiRoot")
        .staticProperty<&GameMain::uiCamera>("uiCamera")
        .staticProperty<&GameMain::BloodParent>("BloodParent")
        .staticProperty<&GameMain::DropItemParent>("DropItemParent");
}

// The names _uiCamera, _uiRoot, _bloodParent and _dropItemParent stand beside the static uiCamera,
// uiRoot, BloodParent and DropItemParent. They are separate members, told apart by the underscore
// and the capitals, so check which of the two a change is meant for.
void describeFields(ClassBuilder<GameMain> type) {
    // RaycastMgr::update casts through this same mainCamera for its MAP listeners.
    type.field<&GameMain::mainCamera>("mainCamera")
        .field<&GameMain::_uiCamera>("_uiCamera")
        .field<&GameMain::miniMapCamera>("miniMapCamera")
        .field<&GameMain::_uiRoot>("_uiRoot")
        .field<&GameMain::_bloodParent>("_bloodParent")
        .field<&GameMain::_dropItemParent>("_dropItemParent")
        .field<&GameMain::image>("image")
        .field<&GameMain::landscapeResolution>("landscapeResolution")
        .field<&GameMain::portraitResolution>("portraitResolution")
        .property<&GameMain::isPc>("isPc")
        .property<&GameMain::m_managerPanel>("m_managerPanel")
        .property<&GameMain::m_raycastMgr>("m_raycastMgr")
        .property<&GameMain::fc>("fc")
        .property<&GameMain::_lastViewFile>("_lastViewFile")
        .property<&GameMain::canvasScaler>("canvasScaler");
}

// The second string names the parameters in order, separated by commas: LoadView has one,
// showMessage three. Change it together with the signature. The last entry is the one whose name
// differs from its member: onPause is registered as "OnApplicationPause", so searching for that
// name does not lead to the member itself.
void describeOperations(ClassBuilder<GameMain> type) {
    type.function<&GameMain::GetRaycastMgr>("GetRaycastMgr")
        .function<&GameMain::DoStart>("DoStart")
        .function<&GameMain::GameStart2>("GameStart2")
        .function<&GameMain::GetUrlChannelCode>("GetUrlChannelCode")
        .function<&GameMain::Start2>("Start2")
        .function<&GameMain::SendFirstHit>("SendFirstHit")
        .function<&GameMain::httpGet>("httpGet", "url")
        .function<&GameMain::SetScreenType>("SetScreenType")
        .function<&GameMain::SetPortrait>("SetPortrait")
        .function<&GameMain::SetLandscape>("SetLandscape")
        .function<&GameMain::HideAndroidSplash>("HideAndroidSplash")
        .function<&GameMain::LoadView>("LoadView", "viewFile")
        .function<&GameMain::showMessage>("showMessage", "text, btnLabel, btnLabel2")
        .function<&GameMain::IsPointerOverGameObject>("IsPointerOverGameObject", "screenPosition")
        .function<&GameMain::AddPanel>("AddPanel", "name, obj")
        .function<&GameMain::GetObjByName>("GetObjByName", "name")
        .function<&GameMain::ClearManagerPanel>("ClearManagerPanel")
        .function<&GameMain::SetFpsEnabled>("SetFpsEnabled", "isEnabled")
        .function<&GameMain::appendServerConsoleText>("appendServerConsoleText", "msg")
        .function<&GameMain::onPause>("OnApplicationPause", "paused");
}

}  // namespace

void describeGameMain(Registry& registry) {
    const ClassBuilder<GameMain> type = registry.component<GameMain>("GameMain");
    describeSharedFields(type);
    describeFields(type);
    describeOperations(type);
    // RaycastMgr derives from AnyObject and is no component, so it does not go through
    // registry.component as the other two types do.
    describeUnnamed<RaycastMgr>("RaycastMgr");
    registry.component<FpsCounter>("FpsCounter");
}

}  // namespace hollin
