#pragma once

#include "base/any.h"
#include "platform/java_plugin.h"

namespace hollin {

/// The JuLiang attribution SDK, which also knows the channel that the player came through.
class C_JuLiangSDKAgent final : public AnyObject {
public:
    using Text = const std::string&;

    /// Kept for the scripts.
    std::string o_appid;

    static std::shared_ptr<C_JuLiangSDKAgent> GetInstance();

    /// The first 20 characters.
    static std::string StringLengthLimit(Text content);

    void S_Init(Text appid, Text channel) const;
    void S_Register(Text methodType, bool isSucceuss) const;
    void S_Login(Text userAccountId, bool isSucceuss) const;

    /// The SDK gets a name made of the number, and always the yuan.
    void S_Pay(Text contentType, Text contentName, Text contentId, int contentNumber, Text paymentChannel,
               Text currency, bool isSuccess, int currencyAmount) const;
    void S_Pay2(Text currencyAmount) const;

    /// Calls the SDK's report method of that name. A value that Java has no equivalent of is a CastError.
    void S_PredefinedEvent(Text eventName, const std::vector<Any>& args);

    /// Throws an ArgumentError for fewer keys than values.
    void S_CustomEvent(Text eventName, const std::vector<std::string>& keys,
                       const std::vector<std::string>& args) const;

    void AliLogin() const;

    /// The answer is the SDK manager's message "RecChannel".
    void GetChannel() const;
    void Share(Text shareData) const;

private:
    JavaPlugin& ja_GameReportHelper() { return _GameReportHelper.bound(); }

    static inline std::shared_ptr<C_JuLiangSDKAgent> _instance;

    JavaPlugin plugin_{"C_JuLiangSDKAgent", "com.juliangSDK.C_JuLiangSDKAgent"};
    JavaPlugin _GameReportHelper{"C_JuLiangSDKAgent", "com.bytedance.applog.GameReportHelper"};
};

}  // namespace hollin
