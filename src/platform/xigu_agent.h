#pragma once

#include "engine/scene/component.h"
#include "platform/java_plugin.h"

namespace hollin {

class C_SDKTestMono;

/// The XiGu channel SDK: login, role reports and payment. Its answers reach the listeners of `d_callback`.
class xiguSDKAgent final : public AnyObject {
public:
    using Text = const std::string&;

    static inline bool isUse = true;

    SdkEvent d_callback;

    static std::shared_ptr<xiguSDKAgent> GetInstance();

    void S_Init();
    void S_SetCallback(SdkEvent::Listener listener) { d_callback.add(std::move(listener)); }

    void S_login() const { plugin_.call("S_login"); }
    void S_CancelLogin() const { plugin_.call("S_CancelLogin"); }
    void S_UploadRole(Text areaId, Text areaName, Text roleName, Text roleId, Text roleGrade,
                      Text combatEffectiveness) const;
    void S_AndroidPay(Text ProductName, Text ProductDesc, int shopPrice, Text ServerName, Text GameServerId,
                      Text RoleName, Text RoleId, Text RoleLevel, Text extra_parm, Text extendInfo) const;

    // The SDK needs none of these.
    void S_IosPay(Text /*goodsName*/, Text /*goodsDesc*/, int /*goodsPrice*/, Text /*extendInfo*/, Text /*productId*/,
                  Text /*gameVersion*/, Text /*goods_reserve*/, Text /*msg22*/) const {}
    void onResume() const {}
    void onPause() const {}
    void onStop() const {}
    void onDestroy() const {}

private:
    static void onCallback(const JavaArguments& arguments);

    static inline std::shared_ptr<xiguSDKAgent> _instance;

    JavaPlugin plugin_{"xiguSDKAgent", "com.XiGuSDK.C_XiGuAgent"};
    JavaReference c_MsgCallback;
    Handle<C_SDKTestMono> c_SDKTestMono;
};

/// Makes sure at each turn of the application's life that the agent exists.
class XiGuSDK_mm final : public Component {
public:
    void onPause(bool) override { xiguSDKAgent::GetInstance(); }
    void onFocus(bool) override { xiguSDKAgent::GetInstance(); }

private:
    void onStart() override { xiguSDKAgent::GetInstance(); }
    void onDestroy() override { xiguSDKAgent::GetInstance(); }
};

}  // namespace hollin
