#pragma once

#include <string_view>

#include "platform/sdk_mgr.h"

namespace hollin {

struct SdkHostMessage {
    std::string_view name;
    void (SDKMgr::*receive)(const std::string& argument);
};

/// What the host may send to the SDK manager's object. Scripts can call each by the same name.
inline constexpr SdkHostMessage sdkHostMessages[] = {
    {"LoginSuccessCallBack", &SDKMgr::LoginSuccessCallBack},
    {"StartLogin", &SDKMgr::StartLogin},
    {"GetVersionCallBack", &SDKMgr::GetVersionCallBack},
    {"NotchCallBack", &SDKMgr::NotchCallBack},
    {"S_GetIOSLiuhai", &SDKMgr::S_GetIOSLiuhai},
    {"onRequestPermissionsResult", &SDKMgr::onRequestPermissionsResult},
    {"IosPayCallback", &SDKMgr::IosPayCallback},
    {"ReceiveAllPayOrder", &SDKMgr::ReceiveAllPayOrder},
    {"SetOaid", &SDKMgr::SetOaid},
    {"SetImei", &SDKMgr::SetImei},
    {"SetUA", &SDKMgr::SetUA},
    {"SetAndroidId", &SDKMgr::SetAndroidId},
    {"ReceiveIOSDeviceInfo", &SDKMgr::ReceiveIOSDeviceInfo},
    {"SetFromBoxParam", &SDKMgr::SetFromBoxParam},
    {"SetIsSimulatorDevice", &SDKMgr::SetIsSimulatorDevice},
    {"HideSplashCallBack", &SDKMgr::HideSplashCallBack},
    {"ReceiveYouMaLoginInfo", &SDKMgr::ReceiveYouMaLoginInfo},
    {"ReceiveYouMaPayInfo", &SDKMgr::ReceiveYouMaPayInfo},
    {"BackToLogin", &SDKMgr::BackToLogin},
    {"ReceiveShengShiLeYouLoginInfo", &SDKMgr::ReceiveShengShiLeYouLoginInfo},
    {"XiaoMiLoginInfo", &SDKMgr::XiaoMiLoginInfo},
    {"XiaoMiPayInfo", &SDKMgr::XiaoMiPayInfo},
    {"AliLoginResult", &SDKMgr::AliLoginResult},
    {"RecChannel", &SDKMgr::RecChannel},
    {"OnShareResult", &SDKMgr::OnShareResult},
    {"PayCallBack", &SDKMgr::PayCallBack},
    {"DownloadCallBack", &SDKMgr::ignoreMessage},
    {"WifiStateCallBack", &SDKMgr::ignoreMessage},
    {"BatteryCallBack", &SDKMgr::ignoreMessage},
    {"LoginFail", &SDKMgr::ignoreMessage},
};

}  // namespace hollin
