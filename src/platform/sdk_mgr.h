#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "platform/java_plugin.h"

namespace hollin {

class DownLoadBigFile;
class SDKBase;

/// Where the host's SDKs and the scripts meet over login, payment, channel and device matters. It stores what the
/// host's messages carry and turns results into events, forwards the scripts' requests, downloads a new application
/// package, and exchanges a WeChat code for a token. The newest manager is the only one. Main thread only.
class SDKMgr final : public Component {
public:
    using Text = const std::string&;

    /// The record of a message between desktop windows.
    struct COPYDATASTRUCT {
        std::int64_t dwData = 0;
        int cbData = 0;
        std::string lpData;
    };

    static constexpr int WM_COPYDATA = 0x4A;

    static inline Map<std::string, std::string> iosDeviceInfo;
    static inline std::string iosDeviceStr;

    // The WeChat settings. The secret and the key must reach no log.
    std::string APP_ID;
    std::string AppSecret;
    std::string Partnerid;
    std::string SIGNKEY;

    SdkEvent d_callback;
    Map<int, Action> onRequestPermissionsResultCallbackDic;
    std::string updateUrl;

    // The notch, in pixels, and the orientation that the scripts were last told of.
    bool isLiuhaiDevice = false;
    float liuhaiWidth = 0;
    float toolBar = 0;
    int screenOrientation = 0;

    // As the host last sent them.
    std::string oaid;
    std::string imei;
    std::string userAgent;
    std::string androidId;
    std::string youMaLoginInfo;
    std::string youMaPayInfo;
    std::string shengShiLeYouLoginInfo;
    std::string xiaoMiLoginInfo;

    SDKMgr();
    ~SDKMgr() override;

    static Handle<SDKMgr> Instance() { return mInstance; }

    /// For the configuration loader. The manager is created before it has run, and waits for this with all that reads
    /// a setting or that a setting would overwrite.
    static void configurationLoaded();

    // Requests to the platform. Without one they only log.
    void Login();
    void LogOut();
    void QGRoleInfo(Text roleId, Text roleLevel, Text roleName, Text serverName, Text vipLevel);
    void QGOrderInfo(Text orderSubject, Text orderId, Text extra_paras, double amount, Text callbackUrl, Text goodsId);
    void CreteRoleFinish(Text roleId);
    void GetVersion();
    void Pay(Text prepayId, Text nonceStr, Text sign);
    void ZhiFuBaoPay(Text orderInfo);
    void OnProfileSignIn(Text provider, Text userId);
    void OnProfileSignOff();
    void UmengPay(double money, double diamond);
    void UMEventReport(Text eventId, Text eventData);
    void IOSDownload();

    void QuitGame();
    void S_SetCallback(SdkEvent::Listener listener) { d_callback.add(std::move(listener)); }
    bool IsSimulator() const { return isSimulator; }
    void CommonCallback(Text funcType, Text state, Text funcData);

    /// Downloads the package at `url` in place of any running download, for as long as it takes, and has the host
    /// install it.
    void StartUpdateGame(Text url);
    void UpdateGame();

    /// The WeChat login: code to token, token check, and a refresh when the check fails. Each step starts the next, and
    /// the last calls `LoginSuccessCallBack`.
    void StartLogin(Text code);
    Routine getAccessToken(std::string code);
    Routine InvalidTocken(std::string accessToken, std::string openId, std::string refreshToken);
    Routine getRefreshTocken(std::string refreshToken);

    // The host's messages; sdk_host_messages.h lists them by name.
    void LoginSuccessCallBack(Text tokenAndOpenId);
    void GetVersionCallBack(Text version);
    void NotchCallBack(Text flagAndWidth);
    void S_GetIOSLiuhai(Text ignored = {});
    void onRequestPermissionsResult(Text requestCode);
    void IosPayCallback(Text result);
    void ReceiveAllPayOrder(Text orders);
    void SetOaid(Text identifier) { oaid = identifier; }
    void SetImei(Text identifier) { imei = identifier; }
    void SetUA(Text identifier) { userAgent = identifier; }
    void SetAndroidId(Text identifier) { androidId = identifier; }
    void ReceiveIOSDeviceInfo(Text lines);
    void SetFromBoxParam(Text pairs);
    void SetIsSimulatorDevice(Text flag);
    void HideSplashCallBack(Text ignored);
    void ReceiveYouMaLoginInfo(Text userInfo);
    void ReceiveYouMaPayInfo(Text payInfo);
    void BackToLogin(Text info);
    void ReceiveShengShiLeYouLoginInfo(Text userInfo);
    void XiaoMiLoginInfo(Text userInfo);
    void XiaoMiPayInfo(Text payInfo);
    void AliLoginResult(Text info);
    void RecChannel(Text channel);
    void OnShareResult(Text result);
    void PayCallBack(Text errorCode);
    void ignoreMessage(Text) {}

    bool onHostMessage(const std::string& method, const std::string& argument) override;

private:
    void onCreate() override;
    void onUpdate() override;

    void applyConfiguration();
    void deliverWaitingMessages();
    void watchOrientation();

    /// Says whether the download has just been completed.
    bool pollDownload();
    void restartWhenDue();
    void scheduleRestart();

    static inline Handle<SDKMgr> mInstance;
    static inline bool isConfigurationLoaded_ = false;

    std::unique_ptr<SDKBase> mSdkApi;
    std::unique_ptr<DownLoadBigFile> dbf;
    float printTime = 0;

    // A download that was given up starts again after a pause that doubles with each give-up in a row, so that a
    // package that can never be written does not restart in every frame.
    float restartPause_ = 0;
    std::optional<float> restartTime_;
    bool isSimulator = false;
    std::deque<Action> waitingMessages_;
};

}  // namespace hollin
