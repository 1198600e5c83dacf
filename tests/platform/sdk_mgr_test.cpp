/*
 * Drives the SDK manager the way the platform does, by host messages addressed to "SDKMgr", and
 * checks what reaches the scripts, the game's configuration and the log. `send` delivers a message
 * and runs a frame, after which `takeEvents` fetches what the Lua side collected in its global
 * `events`. Much of the state under test is static, so tests that loop over cases must reckon with
 * what the case before left. The last two tests turn to the signing, time and random helpers and
 * to the test overlay, which they call directly.
 */
#include "platform/sdk_mgr.h"

#include <set>

#include "base/files.h"
#include "base/format.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/user_prefs.h"
#include "engine/host/clock.h"
#include "engine/host/main_thread.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "platform/sdk_for_ios.h"
#include "platform/sdk_test_overlay.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/screens.h"

namespace hollin {
namespace {

using testing::StartsWith;

void send(const std::string& method, const std::string& argument) {
    postHostMessage("SDKMgr", method, argument);
    runFrames(1);
}

// Joins the parts of an event with slashes and the events with spaces, then empties the Lua list,
// so that each call returns only what came since the last one. No events give an empty string.
std::string takeEvents(Client& client) {
    const Any events = client.run(R"(
        local shown = {}
        for i, event in ipairs(events) do shown[i] = table.concat(event, "/") end
        events = {}
        return table.concat(shown, " ")
    )");
    return events.text();
}

TEST(SdkMgr, HostMessagesBecomeEventsAndLoginResultsStayOutOfTheLog) {
    Client client;
    // The view has to be open before the messages arrive, or its absence at the end of the test
    // would prove nothing.
    client.run("GameMain.instance:LoadView('GameStart/UI_GameSDK')");
    const struct {
        const char* method;
        const char* argument;
        // An empty string here means that the message raises no event. An empty argument leaves
        // out the slash as well, as in "-203".
        const char* event;
    } cases[] = {
        {"XiaoMiLoginInfo", "t0ken", "-202/t0ken"},
        {"IosPayCallback", "", "-203"},
        {"IosPayCallback", "r", "-203/r"},
        {"ReceiveAllPayOrder", "", "-205"},
        {"ReceiveAllPayOrder", "o", "-205/o"},
        {"ReceiveYouMaLoginInfo", "t0ken", "-206/t0ken"},
        {"ReceiveYouMaPayInfo", "p", "-207/p"},
        {"BackToLogin", "i", "-208/i"},
        {"ReceiveShengShiLeYouLoginInfo", "t0ken", "-209/t0ken"},
        {"XiaoMiPayInfo", "p", "-212/p"},
        {"AliLoginResult", "t0ken", "-213/t0ken"},
        {"LoginSuccessCallBack", "t0ken|player", ""},
        {"LoginSuccessCallBack", "t0ken2", ""},
        {"SetUA", "agent", ""},
        {"SetIsSimulatorDevice", "1", ""},
        {"SetIsSimulatorDevice", "", ""},
        {"BatteryCallBack", "3", ""},
    };
    const LogRecorder log;
    for (const auto& c : cases) {
        send(c.method, c.argument);
        EXPECT_EQ(takeEvents(client), c.event) << c.method;
    }
    // The second login message has no bar, so it replaces the token with "t0ken2" but leaves the
    // open id "player" from the first. The simulator flag likewise stays true after the later
    // empty argument.
    client.run(R"(
        local sdk = SDKMgr.Instance
        expect(sdk.xiaoMiLoginInfo .. sdk.youMaLoginInfo .. sdk.shengShiLeYouLoginInfo, ("t0ken"):rep(3))
        expect(sdk.youMaPayInfo .. sdk.userAgent .. GameConfig.userTocken .. GameConfig.openId, "pagentt0ken2player")
        expect(sdk:IsSimulator(), true)
        sdk:CommonCallback("f", "s", "d")
    )");
    EXPECT_EQ(takeEvents(client), "-214/f/s/d");
    EXPECT_FALSE(Scene::find("UIRoot/UI_GameSDK(Clone)"));
    // The "no receiver" half guards the table itself: a misspelt method name would otherwise pass
    // for a message that rightly raises no event.
    EXPECT_THAT(log.messages(), Not(Contains(testing::AnyOf(HasSubstr("t0ken"), HasSubstr("no receiver")))));
}

TEST(SdkMgr, TheNewestManagerIsTheOnlyOne) {
    Client client({.config = "wx_appid=app"});
    // The handle is to the scene object, not the component, so the test shows that the older
    // manager's whole object goes. No frame runs in between, so it must go while the second one is
    // being added.
    const Handle<SceneObject> first = &SDKMgr::Instance()->sceneObject();
    const Handle<SDKMgr> second = SceneObject::create("SDKMgr")->addComponent<SDKMgr>();
    EXPECT_FALSE(first);
    EXPECT_EQ(SDKMgr::Instance(), second);
    EXPECT_EQ(second->APP_ID, "app");
}

TEST(SdkMgr, ANotchMakesItReportEachOrientationOnce) {
    Client client;
    const SDKMgr& manager = *SDKMgr::Instance();
    // The rows build on each other. "maybe|1" changes neither flag nor width, "abc" clears the
    // flag alone, and "TRUE|wide" sets it again but keeps the width of 88.5. No second event
    // follows, because this orientation has been reported already.
    const struct {
        const char* text;
        bool hasNotch;
        const char* events;
    } cases[] = {{"True|88.5", true, "-201/3"}, {"maybe|1", true, ""}, {"abc", false, ""}, {"TRUE|wide", true, ""}};
    for (const auto& c : cases) {
        send("NotchCallBack", c.text);
        EXPECT_EQ(manager.isLiuhaiDevice, c.hasNotch) << c.text;
        EXPECT_EQ(manager.liuhaiWidth, 88.5f) << c.text;
        EXPECT_EQ(takeEvents(client), c.events) << c.text;
    }
    send("S_GetIOSLiuhai", "");
    EXPECT_FALSE(manager.isLiuhaiDevice);

    // The left edge of the safe area becomes the notch width, 44, and its y the tool bar, 21. The
    // turned screen makes the event due once more, now with 4 instead of 3.
    Screen::reportedSafeArea = Rect{44, 21, 100, 100};
    Screen::setOrientation(ScreenOrientation::LandscapeRight);
    client.run("SDKMgr.Instance:S_GetIOSLiuhai(); frames(2)");
    EXPECT_EQ(std::pair(manager.liuhaiWidth, manager.toolBar), std::pair(44.0f, 21.0f));
    EXPECT_EQ(takeEvents(client), "-201/4");
}

TEST(SdkMgr, PermissionResultsRunTheActionOfTheirCode) {
    Client client;
    client.run(R"(
        granted = 0
        SDKMgr.Instance.onRequestPermissionsResultCallbackDic[5] = function() granted = granted + 1 end
        SDKMgr.Instance.onRequestPermissionsResultCallbackDic[6] = function() error("no camera") end
    )");
    const LogRecorder log;
    // Six codes give two calls and three errors. "-1" and "x" together account for one error, 7
    // has no action, and 6 has one that raises. The final 5 shows that a failed action does not
    // block later results.
    for (const char* code : {" 5 ", "-1", "x", "7", "6", "5"}) {
        send("onRequestPermissionsResult", code);
    }
    client.run("expect(granted, 2)");
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("获取权限信息错误...."), "获取权限.....没有回调事件..........7",
                                          StartsWith("权限_处理失败....")));
}

TEST(SdkMgr, IosFactsKeepTheOrderOfTheirFirstMention) {
    Client client;
    send("ReceiveIOSDeviceInfo", "old=1");
    // The whole of the earlier facts is replaced, so "old" vanishes. Lines without a key or
    // without an equals sign are dropped, and the repeated "a" takes its last value, cut at the
    // first equals sign, but keeps its first place.
    send("ReceiveIOSDeviceInfo", "a=1\nb=\n=c\nd\na=x=y");
    send("ReceiveIOSDeviceInfo", "");
    client.run("expect(SDKMgr.iosDeviceStr, 'a=x=y&b=&'); expect(SDKMgr.iosDeviceInfo.a, 'x=y')");
}

TEST(SdkMgr, ALaunchersParametersSteerTheStartUpAndTheTokenIsKeptOnlyInMemory) {
    const LogRecorder log;
    // These messages are posted before the client exists, and must still take effect during its
    // start-up. The recorder is older still, so the token check covers the start-up too.
    postHostMessage("SDKMgr", "GetVersionCallBack", "4.5.6");
    postHostMessage("SDKMgr", "SetFromBoxParam", "frombox=true|Channel=77|TOKEN=t0ken==|flag|screentype=1|phone=|=x");
    Client client({.config = "ChannelNumber=1\nscreentype=0"});

    EXPECT_EQ(GameMain::boxToken, "t0ken");
    EXPECT_EQ(GameConfig::channelNumber, "77");
    EXPECT_EQ(GameConfig::clientVersion, "4.5.6");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(GameConfig::config->contains("flag") || GameConfig::config->contains("phone"));
    EXPECT_EQ(GameConfig::loadUserData().GetString("channelCode"), "77");
    // The stored arguments are the launcher's text without its token piece. Pieces that never
    // reach the configuration, such as "flag" and "phone=", are kept here.
    EXPECT_EQ(GameConfig::loadUserData().GetString("boxargs"), "frombox=true|Channel=77|flag|screentype=1|phone=|=x");
    EXPECT_THAT(log.messages(), Contains("-------YYYYYYY-----fromBoxStartup get channelCode:77"));
    EXPECT_THAT(log.messages(), Not(Contains(HasSubstr("t0ken"))));

    // Only the lower-case "true" counts as a start from the box, so this message turns the flag
    // off and its channel is ignored.
    send("SetFromBoxParam", "frombox=TRUE|channel=88");
    EXPECT_FALSE(GameMain::fromBoxStartup);
    EXPECT_EQ(GameConfig::channelNumber, "77");
}

TEST(SdkMgr, ALauncherPieceIsCutAtEveryEqualsSignAndAnyTokenPieceIsKeptOutOfTheLogAndTheUserData) {
    Client client;
    const struct {
        const char* piece;
        const char* token;
        const char* key;
        const char* value;
    } cases[] = {
        {"=token=s3cret", "s3cret", "token", "s3cret"},
        {"token==s3cret", "s3cret", "token", "s3cret"},
        {"TOKEN=s3cret==", "s3cret", "TOKEN", "s3cret"},
        {"Token=s3cret=z", "", "Token", "s3cret"},
        {"==token", "", "token", ""},
    };
    for (const auto& c : cases) {
        // Both are static, so without clearing them a case could pass on the token of the one
        // before.
        GameMain::boxToken.clear();
        GameConfig::config->clear();
        const LogRecorder log;
        send("SetFromBoxParam", concat("frombox=true|", c.piece, "|channel=5"));
        EXPECT_EQ(GameMain::boxToken, c.token) << c.piece;
        const std::string* stored = GameConfig::config->find(c.key);
        EXPECT_EQ(stored ? *stored : "", c.value) << c.piece;
        EXPECT_EQ(GameConfig::loadUserData().GetString("boxargs"), "frombox=true|channel=5") << c.piece;
        EXPECT_THAT(log.messages(), Contains("-------YYYYYYY-----SetFromBoxParam：   frombox=true|channel=5"))
            << c.piece;
        EXPECT_THAT(log.messages(), Not(Contains(HasSubstr("s3cret")))) << c.piece;
    }
}

TEST(SdkMgr, EvenAnEmptyChannelReportsTheInstall) {
    Client client({.config = "juliangSdk_appid=12345\nChannelNumber=1"});
    const std::string marker = GameConfig::cachePath() + "/first.txt";
    // A marker that was already there would end the wait below before the message had any effect.
    removeFile(marker);
    send("RecChannel", "");
    runFramesUntil([&] { return fileExists(marker); });
    EXPECT_EQ(GameConfig::channelNumber, "1");
}

TEST(SdkForIos, SignsStampsAndDraws) {
    Client client({.config = "wx_signkey=k"});
    // By md5sum, of "appid=a&noncestr=n&package=g&partnerid=r&prepayid=&timestamp=t&key=k".
    EXPECT_EQ(SDKForIOS::GetSign("a", "r", "", "g", "n", "t"), "20A146899BCD8DC5D56FCBD5C2EC0AC0");

    // Halves round to the even second: 1.5 s and 2.5 s both give 2. Without the flag the result is
    // in milliseconds, 1500 and 2500.
    for (const auto& [microseconds, stamp] : {std::pair{1'500'000, 2}, {2'500'000, 2}, {0, 0}}) {
        Time::setWallClock(microseconds);
        EXPECT_EQ(SDKForIOS::GetTimeStamp(true), stamp);
        EXPECT_EQ(SDKForIOS::GetTimeStamp(false), microseconds / 1000);
    }

    // The length counts characters, not bytes, of which this one takes three in UTF-8.
    EXPECT_EQ(SDKForIOS::GetRandomString(2, false, false, false, false, "侠"), "侠侠");
    const std::string drawn = SDKForIOS::GetRandomString(9000, true, true, true, true, "");
    // With 9000 draws each of the 94 characters is expected about 96 times, so a missing one is
    // practically ruled out.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 94u);
    EXPECT_EQ(SDKForIOS::GetRandomString(0, false, false, false, false, ""), "");
    EXPECT_THROW(SDKForIOS::GetRandomString(1, false, false, false, false, ""), ArgumentError);
}

TEST(SdkTestOverlay, EitherButtonHidesItAndOnlyOneLogsIn) {
    // The click positions below are in pixels and fit only this screen size.
    Screen::setSize(1400, 800);
    const Vector2 login{800, 300};
    const Vector2 close{1250, 570};
    int logins = 0;
    // In the first round the close button hides the overlay, so the click on login hits nothing
    // and the count stays 0. In the second round login counts once and the repeated click adds
    // nothing.
    for (const Vector2 first : {close, login}) {
        C_SDKTestMono::S_Init("overlay")->S_Login([&] { ++logins; });
        runFrames(1);
        clickAt(first);
        clickAt(login);
        EXPECT_EQ(logins, first == login ? 1 : 0);
    }
}

}  // namespace
}  // namespace hollin
