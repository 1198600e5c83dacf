/*
 * Runs the life of the single SDK manager and passes traffic both ways between the host and the
 * scripts. Requests go to `mSdkApi`, which exists only after the configuration was applied and a
 * platform was found. Host messages go into a queue that is emptied in order of arrival once the
 * configuration is loaded. The update in each frame delivers what still waits, then looks after
 * the download and the screen orientation.
 */
#include "platform/sdk_mgr.h"

#include <algorithm>

#include "core/event_code.h"
#include "core/game_config.h"
#include "core/lua_script_mgr.h"
#include "core/wechat_settings.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "platform/sdk_for_android.h"
#include "platform/sdk_host_messages.h"
#include "resources/down_load_big_file.h"

namespace hollin {
namespace {

// Null is a normal result: the SDK is switched off, there is no Java host, or the class cannot be
// bound. The request methods test for it, so the game runs on without a platform.
std::unique_ptr<SDKBase> connectToPlatform() {
    if (!GameConfig::sdk_umeng || !JavaBridge::current().hasHost()) {
        return nullptr;
    }
    try {
        return std::make_unique<SDKForAndroid>();
    } catch (const JavaError& error) {
        Log::warning(error.what());
        return nullptr;
    }
}

}  // namespace

// Defined here because the header only declares SDKBase and DownLoadBigFile, and a unique_ptr
// needs the complete type to destroy what it holds.
SDKMgr::SDKMgr() = default;
SDKMgr::~SDKMgr() = default;

void SDKMgr::onCreate() {
    for (const Handle<SDKMgr>& other : Scene::findComponents<SDKMgr>()) {
        // Whole scene objects are destroyed, so one that is also this manager's own must be
        // spared. A handle can have become empty since the search, when its object went with an
        // earlier one.
        if (other && &other->sceneObject() != &sceneObject()) {
            destroyNow(&other->sceneObject());
        }
    }
    mInstance = this;
    // The host goes on sending to this object whichever scene the game loads.
    sceneObject().keepAcrossScenes();
    // configurationLoaded applies the settings just once, so a manager created after it has to
    // fetch them itself.
    if (isConfigurationLoaded_) {
        applyConfiguration();
    }
}

void SDKMgr::configurationLoaded() {
    // The flag is set even when there is no manager yet; onCreate then sees it. A second call does
    // nothing.
    if (!std::exchange(isConfigurationLoaded_, true) && mInstance) {
        runGuarded([] { mInstance->applyConfiguration(); });
    }
}

void SDKMgr::applyConfiguration() {
    APP_ID = WeChatSettings::appId;
    AppSecret = WeChatSettings::appSecret;
    Partnerid = WeChatSettings::partnerId;
    SIGNKEY = WeChatSettings::signKey;
    mSdkApi = connectToPlatform();
    // Has to follow the connection, since without `mSdkApi` it asks nobody.
    GetVersion();
}

bool SDKMgr::onHostMessage(const std::string& method, const std::string& argument) {
    const SdkHostMessage* message = std::ranges::find(sdkHostMessages, method, &SdkHostMessage::name);
    if (message == std::end(sdkHostMessages)) {
        return false;
    }
    // A launcher's parameters cannot wait: they are there to steer the start-up.
    if (!isConfigurationLoaded_ && message->receive == &SDKMgr::SetFromBoxParam) {
        SetFromBoxParam(argument);
    } else {
        // Even a message that could run at once goes through the queue, so that it cannot overtake
        // older ones. The argument is captured by value because the caller's text may be gone by
        // the time of delivery.
        waitingMessages_.emplace_back(this, [this, message, argument] { (this->*message->receive)(argument); });
        deliverWaitingMessages();
    }
    return true;
}

void SDKMgr::deliverWaitingMessages() {
    while (isConfigurationLoaded_ && !waitingMessages_.empty()) {
        // Copied and removed before it runs. A handler that brings in another host message then
        // cannot run this one again, and one that fails is not repeated.
        const Action deliver = waitingMessages_.front();
        waitingMessages_.pop_front();
        runGuarded(deliver);
    }
}

void SDKMgr::onUpdate() {
    deliverWaitingMessages();
    // The frame that completes a download skips the orientation; a change is still noticed in the
    // next one, because it is compared with the stored value.
    if (!pollDownload()) {
        watchOrientation();
    }
}

void SDKMgr::watchOrientation() {
    const int current = static_cast<int>(Screen::orientation());
    // The value is stored only while there is a notch. If the notch is reported later, the first
    // update compares against the old value: with 0 stored and 1 current, the scripts get an event
    // at once.
    if (isLiuhaiDevice && current != screenOrientation) {
        screenOrientation = current;
        LuaScriptMgr::SendEventToLua({EventCode::EVENT_SCREENORIENTATION_CHANGED, current});
    }
}

void SDKMgr::Login() {
    Log::info("Start SDKMgr WeiXin Login");
    if (mSdkApi) {
        Log::info("Start SDK WeiXin Login");
        mSdkApi->Login();
    }
}

void SDKMgr::LogOut() {
    Log::info("Start SDKMgr  LogOut");
    if (mSdkApi) {
        Log::info("Start SDK  LogOut");
        mSdkApi->LogOut();
    }
}

void SDKMgr::QGRoleInfo(Text roleId, Text roleLevel, Text roleName, Text serverName, Text vipLevel) {
    Log::info("Start SDKMgr  QGRoleInfo");
    if (mSdkApi) {
        Log::info(formatText("SDKMgr QGRoleInfo  roleId ={0},roleLevel={1},roleName={2},serverName={3},vipLevel={4}",
                             roleId, roleLevel, roleName, serverName, vipLevel));
        mSdkApi->QGRoleInfo(roleId, roleLevel, roleName, serverName, vipLevel);
    }
}

void SDKMgr::QGOrderInfo(Text orderSubject, Text orderId, Text extra_paras, double amount, Text callbackUrl,
                         Text goodsId) {
    Log::info("Start SDKMgr  QGOrderInfo");
    if (mSdkApi) {
        Log::info(formatText(
            "SDKMgr  QGOrderInfo  orderSubject={0},orderId={1},extra_paras={2},amount={3},callbackUrl={4},goodsId={5}",
            orderSubject, orderId, extra_paras, amount, callbackUrl, goodsId));
        mSdkApi->QGOrderInfo(orderSubject, orderId, extra_paras, amount, callbackUrl, goodsId);
    }
}

void SDKMgr::CreteRoleFinish(Text roleId) {
    if (mSdkApi) {
        mSdkApi->CreteRoleFinish(roleId);
    }
}

void SDKMgr::GetVersion() {
    if (mSdkApi) {
        mSdkApi->GetVersion();
    }
}

void SDKMgr::Pay(Text prepayId, Text nonceStr, Text sign) {
    if (mSdkApi) {
        mSdkApi->Pay(prepayId, nonceStr, sign);
    }
}

void SDKMgr::ZhiFuBaoPay(Text orderInfo) {
    if (mSdkApi) {
        mSdkApi->ZhiFuBaoPay(orderInfo);
    }
}

void SDKMgr::OnProfileSignIn(Text provider, Text userId) {
    if (mSdkApi) {
        mSdkApi->OnProfileSignIn(provider, userId);
    }
}

void SDKMgr::OnProfileSignOff() {
    if (mSdkApi) {
        mSdkApi->OnProfileSignOff();
    }
}

void SDKMgr::UmengPay(double money, double diamond) {
    if (mSdkApi) {
        mSdkApi->UmengPay(money, diamond);
    }
}

void SDKMgr::UMEventReport(Text eventId, Text eventData) {
    if (mSdkApi) {
        mSdkApi->UMEventReport(eventId, eventData);
    }
}

void SDKMgr::IOSDownload() {
    if (mSdkApi) {
        // Sends the stored address, so `updateUrl` must have been set before.
        mSdkApi->UpdateGame(updateUrl);
    }
}

void SDKMgr::QuitGame() {
    // Ends the application directly, without asking the platform.
    Application::quit();
}

void SDKMgr::CommonCallback(Text funcType, Text state, Text funcData) {
    Log::info(concat("SDKMgr CommonCallback funcType == ", funcType, " state == ", state, " funcData == ", funcData));
    // The scripts get the three texts by position after the event code, so their order must stay.
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_COMMONCALLBACK_RESULT, funcType, state, funcData});
}

}  // namespace hollin
