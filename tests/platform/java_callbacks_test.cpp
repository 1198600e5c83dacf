/*
 * Checks the traffic between C++, Lua and a Java machine, mostly in the direction from Java to the
 * game. A test creates the JavaHost first, then usually a Client whose script registers listeners,
 * and then plays the part of Java by calling a proxy or sending a named message. What arrived is
 * read back from Lua, and what was logged from a LogRecorder. Recorders are created late where
 * start-up or registration would otherwise add lines to the count.
 */
#include <thread>

#include "base/format.h"
#include "core/game_config.h"
#include "engine/host/main_thread.h"
#include "engine/java/java_host.h"
#include "platform/crash_handler.h"
#include "platform/sdk_for_android.h"
#include "platform/sdk_mgr.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/java_host.h"

namespace hollin {
namespace {

using Texts = std::vector<std::string>;

// Each call becomes one word with its arguments joined by slashes, so an empty text shows as two
// slashes in a row. takeHeard also empties the list, so a check sees just the calls since the last
// one.
constexpr const char* listen = R"(
    heard = {}
    function listener(...) heard[#heard + 1] = table.concat({ ... }, "/") end
    function takeHeard() local all = table.concat(heard, " "); heard = {}; return all end
)";

TEST(JavaHost, CarriesValuesBothWaysFromAnyThread) {
    const JavaHost host;
    // The length is given because the literal would otherwise end at the zero byte: 3 + 1 + 4 = 8
    // bytes. In Java's UTF-16 the same text has 1 + 1 + 2 = 4 units but 3 code points, which the
    // second call below counts.
    const std::string text("侠\0😀", 8);
    EXPECT_EQ(host.callStatic("java.util.Objects", "toString", {text}), JavaValue(text));
    EXPECT_EQ(host.callStatic("java.lang.Character", "codePointCount", {text, 0, 4}), JavaValue(3));
    for (const JavaValue& value : JavaArguments{true, -7, std::int64_t{1} << 40, 0.5f, 0.25, Texts(100, "a"),
                                                std::vector<int>{1, 2}, std::vector<int>()}) {
        // requireNonNull returns its argument, so each value is converted to Java and back, and
        // must keep both its type and its content.
        EXPECT_EQ(host.callStatic("java.util.Objects", "requireNonNull", {value}), value);
    }
    JavaBridge& java = JavaBridge::current();
    // The bridge is fetched on the test's thread but used on a new one, which Java has not seen
    // before.
    std::jthread([&] {
        EXPECT_EQ(java.getStatic(java.findClass("java.io.File"), "separator"), JavaValue("/"));
    }).join();
    // Java exceptions surface as C++ errors whose text names the exception.
    EXPECT_THAT(errorOf([&] { java.getStatic(java.findClass("java.io.File"), "none"); }), HasSubstr("NoSuchField"));
    EXPECT_THAT(errorOf([&] { java.makeProxy("java.io.File", nullptr); }), HasSubstr("not an interface"));
    EXPECT_THAT(errorOf([&] { java.call(nullptr, "toString", {}); }), HasSubstr("NullPointer"));
}

TEST(JavaHost, CallsFromSeveralThreadsArriveOnceAndInOrderOnTheMainThread) {
    const JavaHost host;
    // Both routes into Lua feed the same counters, kept per sending thread. Since a number must
    // equal the count so far, a lost, repeated or overtaken message fails at once.
    Client client({.mainScript = R"(
        counts = {}
        function arrive(thread, number)
            expect(number, counts[thread] or 0)
            counts[thread] = number + 1
        end
        function EventManager.SendEvent(id, text)
            if id == -208 then arrive(text:match("%d+"), tonumber(text:match("%d+$"))) end
        end
        SDKMgr.Instance:S_SetCallback(function(number, thread) arrive(thread, number) end)
    )"});
    SDKMgr::Instance()->S_SetCallback([](auto&&...) { EXPECT_TRUE(isMainThread()); });
    const JavaReference proxy = SDKForAndroid().QuarlCallback("test.Recorder$Listener");
    const LogRecorder log;

    std::jthread flood([&] { host.callStatic("test.Recorder", "flood", {proxy, 4, 200}); });
    // Frames run while the four threads are still sending, so delivery and sending overlap. The
    // single frame after the join delivers what was queued last.
    runFrames(20);
    flood.join();
    runFrames(1);

    client.run("for thread = 0, 3 do expect(counts[tostring(thread)], 200) end");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(JavaHost, TakesAMachineThatIsRunningAndWhatItHasQueued) {
    const JavaHost host;
    host.callStatic("com.hollin.host.HostLink", "sendMessage", {"SDKMgr", "SetFromBoxParam", "frombox=true|channel=9"});
    // Drops the bridge after a message was sent, then connects anew. The client starts only
    // afterwards and must still receive that message, so the recorder has to exist before it.
    JavaBridge::install(nullptr);
    connectJavaHost("");
    const LogRecorder log;
    Client client;
    EXPECT_THAT(log.messages(), Contains("-------YYYYYYY-----fromBoxStartup get channelCode:9"));
}

TEST(JavaHost, AnswersOfStartUpOutlastTheConfiguration) {
    const JavaHost host;
    Client client({.config = "juliangSdk_appid=12345\nChannelNumber=1"});
    EXPECT_EQ(GameConfig::clientVersion, "9.8.7");
    // The configuration says 1, yet the value obtained during start-up must win.
    EXPECT_EQ(GameConfig::channelNumber, "ad-7");
}

TEST(JavaHost, TheSwitchKeepsTheManagerAwayFromThePlatform) {
    const JavaHost host;
    Client client({.config = "sdk_umeng=0"});
    client.run("SDKMgr.Instance:Login()");
    // Nothing was taken from the host earlier, so this covers start-up as well as the login.
    EXPECT_THAT(host.takeCalls(), Not(Contains(HasSubstr("com.sdk.API"))));
}

TEST(JavaProxies, XiGuPadsItsTextsHidesThemFromTheLogAndSwallowsErrors) {
    const JavaHost host;
    Client client({.mainScript = listen});
    client.run(
        "agent = com.vobrik.xiguSDKAgent.GetInstance(); agent:S_SetCallback(listener); agent:S_SetCallback(error)");
    const LogRecorder log;
    // Listeners get exactly three texts: an empty value gives three empty ones, two are padded
    // with one, and the fourth of four is dropped.
    for (const JavaValue& data : JavaArguments{{}, Texts{"t0ken", "b"}, Texts{"a", "b", "c", "d"}}) {
        host.callBack(host.proxyOf("com.XiGuSDK.C_XiGuAgent"), "onCallback", {5, "tag", data});
    }
    client.run("expect(takeHeard(), '5/tag/// 5/tag/t0ken/b/ 5/tag/a/b/c')");
    // One line per callback, with number and tag readable and the texts masked. An error raised by
    // the second listener would add lines here, so it has to vanish.
    EXPECT_EQ(log.errors(), Texts(3, "VB.C_SystemView.C_MsgCallback.收到消息_____5____tag____***____***____***"));
}

TEST(JavaProxies, TheGenericAgentServesOnlyTheListenersOfItsLastStart) {
    const JavaHost host;
    Client client({.mainScript = listen});
    client.run(R"(
        TaiWanSDKAgent.S_Init("test.AnySdk", "test.Recorder$Listener"):S_SetCallback(function() listener("old") end)
        agent = TaiWanSDKAgent.S_Init("test.AnySdk", "test.Recorder$Listener")
        agent:S_SetCallback(listener)
        agent:S_SetCallback(function() error("a listener fails") end)
    )");
    const LogRecorder log;
    // The empty fourth argument arrives as an empty text. The listener of the first S_Init must
    // stay silent, or "old" would be heard too.
    host.callBack(host.proxyOf("test.AnySdk"), "SendMessage", {1, "n", "😀", {}, "c"});
    client.run("expect(takeHeard(), '1/n/😀//c')");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("a listener fails")));
}

TEST(JavaProxies, ACrashReachesItsListenerWithItsKind) {
    const JavaHost host;
    std::string heard;
    C_CrashHandler::GetInstance().d_CrashMessageEvent.add(
        [&](const std::string& message, const std::string& stack, LogType type) {
            heard = concat(message, stack, nameOf(type));
        });
    // Java passes the kind between the two texts, as the number 4, which becomes LogType's
    // Exception; the listener gets it last.
    host.callBack(host.proxyOf("com.vobrik.common.C_CrashHandler"), "onCallback", {"boom ", 4, "at main "});
    EXPECT_EQ(heard, "boom at main Exception");
}

TEST(WebView, RepliesAreSplitIntoATypeAndFourTexts) {
    const JavaHost host;
    Client client({.mainScript = listen});
    client.run(
        "agent = com.vobrik.Vobrik_WebViewAgent.GetInstance(); agent:S_SetCallback(listener); "
        "agent:S_SetCallback(error)");
    // Pieces are separated by ##2. A sixth piece is dropped and an empty one skipped, so the first
    // two replies sound alike. A type that is no number, or too few texts, reaches no listener and
    // logs a second line; even a delivered reply logs one.
    const struct {
        std::string reply;
        std::string heard;
        std::size_t errorLines;
    } cases[] = {
        {"3##2a##2b##2c##2d##2e", "3/a/b/c/d", 1},
        {"3##2##2a##2b##2c##2d", "3/a/b/c/d", 1},
        {"x##2a##2b##2c##2d", "", 2},
        {"3##2a##2b", "", 2},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        const LogRecorder log;
        host.send("C_WebView", "S_callback", c.reply);
        EXPECT_EQ(client.run("return takeHeard()").text(), c.heard) << c.reply;
        EXPECT_EQ(log.errors().size(), c.errorLines) << c.reply;
    }
}

}  // namespace
}  // namespace hollin
