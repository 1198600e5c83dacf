#pragma once

#include "platform/java_plugin.h"
#include "platform/sdk_base.h"

namespace hollin {

/// The platform's operations as static calls on the host's class "com.sdk.API".
class SDKForAndroid final : public SDKBase {
public:
    /// Throws a JavaError when the class cannot be bound, so every object has it.
    SDKForAndroid() { jc.bindClass(); }

    /// An object of the named host interface, whose "SendMessage" reaches the listeners of the SDK manager.
    JavaReference QuarlCallback(const std::string& interfaceName) const;

    void Init() override { jc.callStatic("Init"); }
    void UpdateGame(Text url) override;
    void GetVersion() override { jc.callStatic("GetVersion"); }
    void SetOpenLog() override { jc.callStatic("SetOpenLog"); }
    void GetPlatform() override { jc.callStatic("GetPlatform"); }
    void Login() override;
    void SendRoleInfo(Text roleInfo) override { jc.callStatic("SendRoleInfo", {roleInfo}); }
    void Pay(Text prepayId, Text nonceStr, Text sign) override;
    void ZhiFuBaoPay(Text orderInfo) override;
    void Share(Plantform plant, Text shareInfo) override;
    void OnProfileSignIn(Text provider, Text userId) override { jc.callStatic("OnProfileSignIn", {provider, userId}); }
    void OnProfileSignOff() override { jc.callStatic("OnProfileSignOff"); }
    void UmengPay(double money, double diamond) override { jc.callStatic("UmengPay", {money, diamond}); }
    void LogOut() override { jc.callStatic("LogOut"); }
    void QuitGame() override { jc.callStatic("QuitGame"); }
    void UMEventReport(Text eventId, Text eventData) override;
    void QGRoleInfo(Text roleId, Text roleLevel, Text roleName, Text serverName, Text vipLevel) override;
    void QGOrderInfo(Text orderSubject, Text orderId, Text extra_paras, double amount, Text callbackUrl,
                     Text goodsId) override;
    void CreteRoleFinish(Text roleId) override;

private:
    JavaPlugin jc{"SDKForAndroid", "com.sdk.API"};
};

}  // namespace hollin
