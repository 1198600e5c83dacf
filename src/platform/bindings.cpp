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
    (manager.function<sdkHostMessages[rows].receive>(sdkHostMessages[rows].name, sdkHostMessages[rows].argument)
         .defaults(""),
     ...);
}

/// Scripts that are shared with other builds of the client call these, for a store or a desktop launcher that this
/// one does not talk to.
void describeIdleOperations(ClassBuilder<SDKMgr>& manager) {
    manager.function<[](SDKMgr&, Text, int, Text, Text) {}>("IosPay", "chargeId, chargeIndex, channelCode, roleId")
        .function<[](SDKMgr&, Text, int, Text, Text) {}>("IosInitPlayerData",
                                                         "chargeId, chargeIndex, channelCode, roleId")
        .function<[](SDKMgr&, Text) {}>("RequsetAllPayOrder", "roleId")
        .function<[](SDKMgr&, Text, Text) {}>("DeletePayOrder", "roleId, payOrder")
        .function<[](SDKMgr&, Text, Text) {}>("SendToBox", "windowName, data")
        .function<[](SDKMgr&, Text, Text) {}>("ChangeWindowTitle", "titleName, changeName")
        .function<[](SDKMgr&) {}>("SetPlatformCallBack")
        .function<[](SDKMgr&) {}>("SetOpenLogCallBack")
        .function<[](Text, Text) { return 0; }>("FindWindow", "className, windowName")
        .function<[](Text, Text) { return 0; }>("FindWindowByName", "className, windowName")
        .function<[](int, Text) { return 0; }>("SetWindowText", "window, text")
        .function<[](std::int64_t, int, int, SDKMgr::COPYDATASTRUCT) { return 0; }>("SendMessage",
                                                                                    "window, message, wParam, record")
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
        .function<&SDKMgr::QGRoleInfo>("QGRoleInfo", "roleId, roleLevel, roleName, serverName, vipLevel")
        .function<&SDKMgr::QGOrderInfo>("QGOrderInfo",
                                        "orderSubject, orderId, extra_paras, amount, callbackUrl, goodsId")
        .function<&SDKMgr::CreteRoleFinish>("CreteRoleFinish", "roleId")
        .function<&SDKMgr::GetVersion>("GetVersion")
        .function<&SDKMgr::Pay>("Pay", "prepayId, nonceStr, sign")
        .function<&SDKMgr::ZhiFuBaoPay>("ZhiFuBaoPay", "orderInfo")
        .function<&SDKMgr::OnProfileSignIn>("OnProfileSignIn", "provider, userId")
        .function<&SDKMgr::OnProfileSignOff>("OnProfileSignOff")
        .function<&SDKMgr::UmengPay>("UmengPay", "money, diamond")
        .function<&SDKMgr::UMEventReport>("UMEventReport", "eventId, eventData")
        .function<&SDKMgr::IOSDownload>("IOSDownload")
        .function<&SDKMgr::QuitGame>("QuitGame")
        .function<&SDKMgr::S_SetCallback>("S_SetCallback", "listener(type, typeName, msg1, msg2, msg3)")
        .function<&SDKMgr::IsSimulator>("IsSimulator")
        .function<&SDKMgr::CommonCallback>("CommonCallback", "funcType, state, funcData")
        .function<&SDKMgr::StartUpdateGame>("StartUpdateGame", "url")
        .function<&SDKMgr::UpdateGame>("UpdateGame")
        .function<&SDKMgr::getAccessToken>("getAccessToken", "code")
        .function<&SDKMgr::InvalidTocken>("InvalidTocken", "accessToken, openId, refreshToken")
        .function<&SDKMgr::getRefreshTocken>("getRefreshTocken", "refreshToken");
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
