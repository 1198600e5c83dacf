/*
 * Runs the WeChat login and the package download against a local HTTP server and checks both what
 * was asked of it and what the game kept. The login tests share a fixture whose `logIn` starts the
 * chain by a host message and waits for a new token or an error. The download tests call
 * `StartUpdateGame` directly and follow it through its log lines, which also serve to measure the
 * pauses between attempts.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/files.h"
#include "base/format.h"
#include "core/game_config.h"
#include "engine/host/clock.h"
#include "engine/host/main_thread.h"
#include "platform/sdk_mgr.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/java_host.h"

namespace hollin {
namespace {

// Every secret value in these tests starts with "hush", so that a single search of the log finds
// any of them. The "&" in the code and the "+" in the token must arrive escaped, as %26 and %2B.
const std::string exchange =
    "/sns/oauth2/access_token?appid=app&secret=hush-secret&code=hush%26code&grant_type=authorization_code";
const std::string check = "/sns/auth?access_token=hush%2B1&openid=player";
const std::string refresh = "/sns/oauth2/refresh_token?appid=app&grant_type=refresh_token&refresh_token=hush-again";
const std::string granted = R"({"access_token": "hush+1", "refresh_token": "hush-again", "openid": "player"})";
const std::string renewed = R"({"access_token": "hush-2", "openid": "player2"})";
const std::string refused = R"({"errcode": 40029})";

class WeChatLogin : public testing::Test {
protected:
    // The members still exist while this body runs, so the check covers everything logged during
    // the test.
    ~WeChatLogin() override { EXPECT_THAT(log.messages(), Not(Contains(HasSubstr("hush")))); }

    // The TLS library reads its trusted certificates from the file this variable names. A test
    // that leaves out the call has its connection refused.
    void trustPeer() { setenv("SSL_CERT_FILE", peer.certificatePath().c_str(), 1); }

    /// Runs the chain until it has logged in or logged an error, and gives the stored token and open id.
    std::string logIn() {
        // "old" marks both values as untouched: a changed token ends the wait, and "old old" as
        // the result means that nothing was stored.
        GameConfig::userTocken = "old";
        GameConfig::openId = "old";
        // A recorder of its own keeps errors from earlier rounds from ending the wait at once.
        const LogRecorder ending;
        postHostMessage("SDKMgr", "StartLogin", "hush&code");
        runFramesUntil([&] { return GameConfig::userTocken != "old" || !ending.errors().empty(); });
        return concat(GameConfig::userTocken, " ", GameConfig::openId);
    }

    // The order of these members matters: the client's configuration needs the peer's address, and
    // the log must be recording before the client starts.
    HttpPeer peer{HttpPeer::Scheme::Https};
    LogRecorder log;
    Client client{{.config = "wx_appid=app\nwx_appsecret=hush-secret\nwx_api_host=" + peer.url()}};
};

TEST_F(WeChatLogin, StoresACheckedOrRefreshedTokenAndNothingElse) {
    trustPeer();
    // Names another host and app id, yet the requests below still reach the peer with appid=app.
    postHostMessage("SDKMgr", "SetFromBoxParam", "wx_api_host=127.0.0.1:1|wx_appid=other");
    // An error code other than 0 in the check leads to the refresh, while a check reply that is no
    // JSON lets the token pass. In the last row the refresh reply lacks an open id, so not even
    // its token is stored.
    const struct {
        std::string replies[3];
        std::vector<std::string> targets;
        std::string stored;
    } cases[] = {
        {{granted, R"({"errcode": 0})"}, {exchange, check}, "hush+1 player"},
        {{granted, "no JSON"}, {exchange, check}, "hush+1 player"},
        {{granted, refused, renewed}, {exchange, check, refresh}, "hush-2 player2"},
        {{refused}, {exchange}, "old old"},
        {{granted, refused, R"({"access_token": "hush-2"})"}, {exchange, check, refresh}, "old old"},
    };
    for (const auto& c : cases) {
        peer.serve("/sns/oauth2/access_token", c.replies[0]);
        peer.serve("/sns/auth", c.replies[1]);
        peer.serve("/sns/oauth2/refresh_token", c.replies[2]);
        EXPECT_EQ(logIn(), c.stored);
        EXPECT_EQ(peer.takeTargets(), c.targets);
    }
}

TEST_F(WeChatLogin, AnotherStatusEndsItSilently) {
    trustPeer();
    peer.answer("/sns/auth", {{.status = 500}});
    SDKMgr& manager = *SDKMgr::Instance();
    const LogRecorder lines;
    // The step is awaited by its own handle, because it neither stores a token nor logs an error
    // here, and `logIn` would wait forever.
    const RoutineHandle step = manager.startRoutine(manager.InvalidTocken("hush+1", "player", "hush-again"));
    runFramesUntil([&] { return step.isDone(); });
    EXPECT_THAT(peer.takeTargets(), ElementsAre(check));
    EXPECT_THAT(lines.messages(), IsEmpty());
}

TEST_F(WeChatLogin, AnUntrustedServerNeverSeesTheSecret) {
    peer.serve("/sns/oauth2/access_token", granted);
    EXPECT_EQ(logIn(), "old old");
    // The handshake fails before any request is sent, so the address with the secret in its query
    // never leaves the client.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("certificate")));
    EXPECT_THAT(peer.takeTargets(), IsEmpty());
}

TEST(PackageUpdate, ASecondRequestReplacesTheFirstAndTheHostGetsTheFile) {
    HttpPeer peer;
    peer.answer("/old/game.apk", {{.body = "an older package", .fault = "stall"}});
    // This server answers ranges, so it would complete what is left of the old package if it were asked to.
    peer.serve("/new/game.apk", "the new package");
    const JavaHost host;
    Client client;
    const LogRecorder log;
    const auto wasLogged = [&](const std::string& start) {
        return testing::Value(log.messages(), Contains(testing::StartsWith(start)));
    };
    // An empty address is ignored without a log line.
    SDKMgr::Instance()->StartUpdateGame("");
    EXPECT_THAT(log.messages(), IsEmpty());

    SDKMgr::Instance()->StartUpdateGame(peer.url("/old/game.apk"));
    {
        const LogRecorder progress;
        runFrames(150);
        EXPECT_THAT(progress.messages(), Contains(HasSubstr("当前下载进度")).Times(2));
    }
    // Discards the calls made so far, so that the list checked at the end holds only the hand-over
    // of the package.
    host.takeCalls();
    SDKMgr::Instance()->StartUpdateGame(peer.url("/new/game.apk"));
    runFramesUntil([&] { return wasLogged("下载完成"); });
    runFrames(2);

    const std::string package = GameConfig::cachePath() + "/game.apk";
    EXPECT_EQ(readTextFile(package), "the new package");
    EXPECT_THAT(host.takeCalls(), ElementsAre(concat("static com.sdk.API.UpdateGame('", package, "')")));
    // "the new package" is 15 bytes long, so nothing of the older package is counted in.
    EXPECT_TRUE(wasLogged("当前下载进度显示为：current ==15   max == 15  progress == 1"));
}

/// The real times, from the first on, at which the given-up download was seen, until `seconds` have passed.
std::vector<float> timesOfGivingUp(float seconds) {
    const LogRecorder log;
    std::vector<float> times;
    const float end = Time::realtimeSinceStartup() + seconds;
    while (Time::realtimeSinceStartup() < end) {
        runFrames(1);
        // The recorder keeps every line since it was made, so a count above the number of stored
        // times means a new failure in this frame.
        const auto givenUp = std::ranges::count(log.errors(), "下载更新软件.download dbf.state < 0");
        if (std::cmp_greater(givenUp, times.size())) {
            times.push_back(Time::realtimeSinceStartup());
        }
    }
    return times;
}

std::vector<float> pausesBetween(const std::vector<float>& times) {
    std::vector<float> pauses;
    // Starting at 1 keeps an empty list from being indexed; fewer than two times give no pauses.
    for (std::size_t i = 1; i < times.size(); ++i) {
        pauses.push_back(times[i] - times[i - 1]);
    }
    return pauses;
}

TEST(PackageUpdate, APackageThatCannotBeWrittenIsTriedAgainAfterPausesThatGrow) {
    HttpPeer peer;
    peer.serve("/game.apk", "package");
    Client client;
    const std::string package = GameConfig::cachePath() + "/game.apk";
    // A folder now stands where the file should go, so every attempt to write the package fails.
    makeFolders(package);
    const LogRecorder log;
    SDKMgr::Instance()->StartUpdateGame(peer.url("/game.apk"));
    // Each pause is seen one frame late at most.
    const auto aboutSeconds = [](float seconds) { return testing::FloatNear(seconds, 0.05f); };
    // The pauses double from 4 and are capped at 60. They add up to 180 seconds, so a window of
    // 190 sees all six, and the next failure, due at about 240, lies outside it.
    EXPECT_THAT(pausesBetween(timesOfGivingUp(190)), ElementsAre(aboutSeconds(4), aboutSeconds(8), aboutSeconds(16),
                                                                 aboutSeconds(32), aboutSeconds(60), aboutSeconds(60)));
    const auto starts =
        std::ranges::count_if(log.messages(), [](const std::string& line) { return line.starts_with("开始下载文件"); });
    EXPECT_EQ(starts, std::ranges::count(log.errors(), "下载更新软件.download dbf.state < 0"));

    // A new request from the scripts begins with the shortest pause again, and the download ends once it can.
    SDKMgr::Instance()->StartUpdateGame(peer.url("/game.apk"));
    // Five seconds hold the first failure and the one 4 seconds later, but not the next, due after
    // 8 more.
    EXPECT_THAT(pausesBetween(timesOfGivingUp(5)), ElementsAre(aboutSeconds(4)));
    // With the folder gone the retry already pending succeeds, without a new request.
    removeTree(package);
    runFramesUntil([&] { return fileExists(package); });
    EXPECT_EQ(readTextFile(package), "package");
}

}  // namespace
}  // namespace hollin
