#pragma once

#include <string>

namespace hollin {

/// Where a share goes.
enum class Plantform { WeiXin = 1 };

/// What the SDK manager can ask of the platform. Answers come back later, as host messages to the manager.
class SDKBase {
public:
    using Text = const std::string&;

    virtual ~SDKBase() = default;

    virtual void Init() {}

    /// Installs a downloaded package, or opens the address of one.
    virtual void UpdateGame(Text /*url*/) {}

    virtual void GetVersion() {}
    virtual void SetOpenLog() {}
    virtual void GetPlatform() {}
    virtual void Login() {}
    virtual void SendRoleInfo(Text /*roleInfo*/) {}
    virtual void Pay(Text /*prepayId*/, Text /*nonceStr*/, Text /*sign*/) {}
    virtual void ZhiFuBaoPay(Text /*orderInfo*/) {}
    virtual void Share(Plantform /*plant*/, Text /*shareInfo*/) {}
    virtual void OnProfileSignIn(Text /*provider*/, Text /*userId*/) {}
    virtual void OnProfileSignOff() {}
    virtual void UmengPay(double /*money*/, double /*diamond*/) {}
    virtual void LogOut() {}
    virtual void QuitGame() {}
    virtual void UMEventReport(Text /*eventId*/, Text /*eventData*/) {}
    virtual void QGRoleInfo(Text /*roleId*/, Text /*roleLevel*/, Text /*roleName*/, Text /*serverName*/,
                            Text /*vipLevel*/) {}
    virtual void QGOrderInfo(Text /*orderSubject*/, Text /*orderId*/, Text /*extra_paras*/, double /*amount*/,
                             Text /*callbackUrl*/, Text /*goodsId*/) {}
    virtual void CreteRoleFinish(Text /*roleId*/) {}
};

}  // namespace hollin
