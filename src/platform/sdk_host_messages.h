/*
 * Ties the name of each host message to the SDKMgr method that takes it. SDKMgr::onHostMessage
 * searches the table by name and calls the method through its pointer, so a new message needs a
 * row here as well as a method. Messages that need no action are listed with ignoreMessage, which
 * makes them count as known instead of being turned down.
 */
#pragma once

#include <string_view>

#include "platform/sdk_mgr.h"

namespace hollin {

// Rows live as long as the program, so a message that waits in the manager's queue may keep a
// pointer to its row.
struct SdkHostMessage {
    // Compared exactly, capitals included. The views point at string literals and own nothing.
    std::string_view name;
    std::string_view argument;  ///< The name that the reference of the script interface gives the text.
    // Every receiver must have this one signature, even if it ignores the text. A default
    // argument, as S_GetIOSLiuhai has, does not apply to a call through the pointer, so a text is
    // always passed.
    void (SDKMgr::*receive)(const std::string& argument);
};

/// What the host may send to the SDK manager's object. Scripts can call each by the same name.
inline constexpr SdkHostMessage sdkHostMessages[] = {
    {"LoginSuccessCallBack", "tokenAndOpenId", &SDKMgr::LoginSuccessCallBack},
    {"StartLogin", "code", &SDKMgr::StartLogin},
    {"GetVersionCallBack", "version", &SDKMgr::GetVersionCallBack},
    {"NotchCallBack", "notch", &SDKMgr::NotchCallBack},
    {"S_GetIOSLiuhai", "ignored", &SDKMgr::S_GetIOSLiuhai},
    {"onRequestPermissionsResult", "requestCode", &SDKMgr::onRequestPermissionsResult},
    {"IosPayCallback", "result", &SDKMgr::IosPayCallback},
    {"ReceiveAllPayOrder", "orders", &SDKMgr::ReceiveAllPayOrder},
    {"SetOaid", "oaid", &SDKMgr::SetOaid},
    {"SetImei", "imei", &SDKMgr::SetImei},
    {"SetUA", "userAgent", &SDKMgr::SetUA},
    {"SetAndroidId", "androidId", &SDKMgr::SetAndroidId},
    {"ReceiveIOSDeviceInfo", "deviceInfo", &SDKMgr::ReceiveIOSDeviceInfo},
    {"SetFromBoxParam", "params", &SDKMgr::SetFromBoxParam},
    {"SetIsSimulatorDevice", "flag", &SDKMgr::SetIsSimulatorDevice},
    {"HideSplashCallBack", "ignored", &SDKMgr::HideSplashCallBack},
    {"ReceiveYouMaLoginInfo", "userInfo", &SDKMgr::ReceiveYouMaLoginInfo},
    {"ReceiveYouMaPayInfo", "payInfo", &SDKMgr::ReceiveYouMaPayInfo},
    {"BackToLogin", "info", &SDKMgr::BackToLogin},
    {"ReceiveShengShiLeYouLoginInfo", "userInfo", &SDKMgr::ReceiveShengShiLeYouLoginInfo},
    {"XiaoMiLoginInfo", "userInfo", &SDKMgr::XiaoMiLoginInfo},
    {"XiaoMiPayInfo", "payInfo", &SDKMgr::XiaoMiPayInfo},
    {"AliLoginResult", "info", &SDKMgr::AliLoginResult},
    {"RecChannel", "channelCode", &SDKMgr::RecChannel},
    {"OnShareResult", "result", &SDKMgr::OnShareResult},
    {"PayCallBack", "errorCode", &SDKMgr::PayCallBack},
    {"DownloadCallBack", "state", &SDKMgr::ignoreMessage},
    {"WifiStateCallBack", "state", &SDKMgr::ignoreMessage},
    {"BatteryCallBack", "state", &SDKMgr::ignoreMessage},
    {"LoginFail", "message", &SDKMgr::ignoreMessage},
};

}  // namespace hollin
