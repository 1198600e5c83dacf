/*
 * Carries the platform's operations to the host as static Java calls through the one bound class
 * in `jc`. The arguments go over in the order the Java methods take them, and nothing is returned
 * here: results come back as host messages or through the proxy from QuarlCallback.
 */
#include "platform/sdk_for_android.h"

#include "engine/host/log.h"
#include "platform/sdk_mgr.h"

namespace hollin {

// The manager is looked up at each call and not when the proxy is made, so a proxy can outlive a
// manager and reach its successor. With no manager the call is dropped.
JavaReference SDKForAndroid::QuarlCallback(const std::string& interfaceName) const {
    return jc.makeProxy(interfaceName, "SendMessage", [](const JavaArguments& arguments) {
        if (const Handle<SDKMgr> manager = SDKMgr::Instance()) {
            raiseFromJava(manager->d_callback, arguments);
        }
    });
}

void SDKForAndroid::UpdateGame(Text url) {
    Log::info("开始向JAVA请求下载APK");
    jc.callStatic("UpdateGame", {url});
}

void SDKForAndroid::Login() {
    Log::info("开始调用安卓Login接口");
    jc.callStatic("Login");
}

void SDKForAndroid::Pay(Text prepayId, Text nonceStr, Text sign) {
    Log::info("开始调用安卓Pay接口");
    jc.callStatic("Pay", {prepayId, nonceStr, sign});
}

void SDKForAndroid::ZhiFuBaoPay(Text orderInfo) {
    Log::info("开始调用安卓ZhiFuBaoPay接口");
    jc.callStatic("ZhiFuBaoPay", {orderInfo});
}

void SDKForAndroid::Share(Plantform plant, Text shareInfo) {
    // The target crosses as its number, so WeiXin arrives as 1 and the enum's values must match
    // the host's.
    jc.callStatic("Share", {static_cast<int>(plant), shareInfo});
}

void SDKForAndroid::UMEventReport(Text eventId, Text eventData) {
    Log::info("开始调用安卓UMEventReport接口");
    jc.callStatic("UMEventReport", {eventId, eventData});
}

void SDKForAndroid::QGRoleInfo(Text roleId, Text roleLevel, Text roleName, Text serverName, Text vipLevel) {
    Log::info("开始调用安卓QGRoleInfo接口");
    // The Java method has another name than this one, as it does for QGOrderInfo.
    jc.callStatic("SaveQGRoleInfo", {roleId, roleLevel, roleName, serverName, vipLevel});
}

void SDKForAndroid::QGOrderInfo(Text orderSubject, Text orderId, Text extra_paras, double amount, Text callbackUrl,
                                Text goodsId) {
    Log::info("开始调用安卓QGOrderInfo接口");
    jc.callStatic("SaveQGOrderInfo", {orderSubject, orderId, extra_paras, amount, callbackUrl, goodsId});
}

void SDKForAndroid::CreteRoleFinish(Text roleId) {
    Log::info("开始调用安卓CreteRoleFinish接口：" + roleId);
    jc.callStatic("CreteRoleFinish", {roleId});
}

}  // namespace hollin
