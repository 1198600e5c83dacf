#include "binding/registry.h"
#include "platform/sdk_host_messages.h"

namespace hollin {

// Defined in agent_bindings.cpp and bridge_bindings.cpp.
void describeSdkAgents(Registry& registry);
void describeHostBridges(Registry& registry);

namespace {

using Text = SDKMgr::Text;

template <std::size_t... rows>
void describeHostMessages(ClassBuilder<SDKMgr>& manager, std::index_sequence<rows...>) {
    (manager.function<sdkHostMessages[rows].receive>(sdkHostMessages[rows].name).defaults(""), ...);
}

/// Scripts that are shared with other builds of the client call these, for a store or a desktop launcher that this
/// one does not talk to.
void describeIdleOperations(ClassBuilder<SDKMgr>& manager) {
    manager.function<[](SDKMgr&, Text, int, Text, Text) {}>("IosPay")
        .function<[](SDKMgr&, Text, int, Text, Text) {}>("IosInitPlayerData")
        .function<[](SDKMgr&, Text) {}>("RequsetAllPayOrder")
        .function<[](SDKMgr&, Text, Text) {}>("DeletePayOrder")
        .function<[](SDKMgr&, Text, Text) {}>("SendToBox")
        .function<[](SDKMgr&, Text, Text) {}>("ChangeWindowTitle")
        .function<[](SDKMgr&) {}>("SetPlatformCallBack")
        .function<[](SDKMgr&) {}>("SetOpenLogCallBack")
        .function<[](Text, Text) { return 0; }>("FindWindow")
        .function<[](Text, Text) { return 0; }>("FindWindowByName")
        .function<[](int, Text) { return 0; }>("SetWindowText")
        .function<[](std::int64_t, int, int, SDKMgr::COPYDATASTRUCT) { return 0; }>("SendMessage")
        .constant("WM_COPYDATA", SDKMgr::WM_COPYDATA);
}

void describeSdkManager(Registry& registry) {
    registry.record<SDKMgr::COPYDATASTRUCT>("SDKMgr.COPYDATASTRUCT")
        .constructor<>()
        .property<&SDKMgr::COPYDATASTRUCT::dwData>("dwData")
        .property<&SDKMgr::COPYDATASTRUCT::cbData>("cbData")
        .property<&SDKMgr::COPYDATASTRUCT::lpData>("lpData");

    ClassBuilder<SDKMgr> manager = registry.component<SDKMgr>("SDKMgr");
    manager.staticProperty<&SDKMgr::Instance>("Instance")
        .staticProperty<&SDKMgr::iosDeviceInfo>("iosDeviceInfo")
        .staticProperty<&SDKMgr::iosDeviceStr>("iosDeviceStr")
        .property<&SDKMgr::APP_ID>("APP_ID")
        .property<&SDKMgr::AppSecret>("AppSecret")
        .property<&SDKMgr::Partnerid>("Partnerid")
        .property<&SDKMgr::SIGNKEY>("SIGNKEY")
        .property<&SDKMgr::updateUrl>("updateUrl")
        .property<&SDKMgr::isLiuhaiDevice>("isLiuhaiDevice")
        .property<&SDKMgr::liuhaiWidth>("liuhaiWidth")
        .property<&SDKMgr::toolBar>("toolBar")
        .property<&SDKMgr::screenOrientation>("screenOrientation")
        .property<&SDKMgr::onRequestPermissionsResultCallbackDic>("onRequestPermissionsResultCallbackDic")
        .property<&SDKMgr::oaid>("oaid")
        .property<&SDKMgr::imei>("imei")
        .property<&SDKMgr::userAgent>("userAgent")
        .property<&SDKMgr::androidId>("androidId")
        .property<&SDKMgr::youMaLoginInfo>("youMaLoginInfo")
        .property<&SDKMgr::youMaPayInfo>("youMaPayInfo")
        .property<&SDKMgr::shengShiLeYouLoginInfo>("shengShiLeYouLoginInfo")
        .property<&SDKMgr::xiaoMiLoginInfo>("xiaoMiLoginInfo")
        .function<&SDKMgr::Login>("Login")
        .function<&SDKMgr::LogOut>("LogOut")
        .function<&SDKMgr::QGRoleInfo>("QGRoleInfo")
        .function<&SDKMgr::QGOrderInfo>("QGOrderInfo")
        .function<&SDKMgr::CreteRoleFinish>("CreteRoleFinish")
        .function<&SDKMgr::GetVersion>("GetVersion")
        .function<&SDKMgr::Pay>("Pay")
        .function<&SDKMgr::ZhiFuBaoPay>("ZhiFuBaoPay")
        .function<&SDKMgr::OnProfileSignIn>("OnProfileSignIn")
        .function<&SDKMgr::OnProfileSignOff>("OnProfileSignOff")
        .function<&SDKMgr::UmengPay>("UmengPay")
        .function<&SDKMgr::UMEventReport>("UMEventReport")
        .function<&SDKMgr::IOSDownload>("IOSDownload")
        .function<&SDKMgr::QuitGame>("QuitGame")
        .function<&SDKMgr::S_SetCallback>("S_SetCallback")
        .function<&SDKMgr::IsSimulator>("IsSimulator")
        .function<&SDKMgr::CommonCallback>("CommonCallback")
        .function<&SDKMgr::StartUpdateGame>("StartUpdateGame")
        .function<&SDKMgr::UpdateGame>("UpdateGame")
        .function<&SDKMgr::getAccessToken>("getAccessToken")
        .function<&SDKMgr::InvalidTocken>("InvalidTocken")
        .function<&SDKMgr::getRefreshTocken>("getRefreshTocken");
    describeHostMessages(manager, std::make_index_sequence<std::size(sdkHostMessages)>());
    describeIdleOperations(manager);
}

}  // namespace

void describePlatform(Registry& registry) {
    describeSdkManager(registry);
    describeSdkAgents(registry);
    describeHostBridges(registry);
}

}  // namespace hollin
