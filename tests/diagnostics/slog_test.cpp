#include "diagnostics/slog.h"

#include "core/game_config.h"
#include "core/game_main.h"
#include "diagnostics/secret_mask.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/http_peer.h"

namespace hollin {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

TEST(SLog, WritesEachLevelInItsShapeFromThePriorityUp) {
    const LogRecorder log;
    for (const int priority : {0, 2, 4}) {
        SLog::priority = priority;
        SLog::debug("d", Color{1, 0, 0});
        SLog::warn("w");
        SLog::info(priority);
        SLog::error("e");
    }
    EXPECT_THAT(log.messages(), ElementsAre(MatchesRegex("<color=#FF0000>[0-9.]+ DEBUG  d</color>"),
                                            MatchesRegex("<color=#FFEB04>[0-9.]+ WARN  w</color>"),
                                            MatchesRegex("[-0-9]+ [0-9:]+ INFO  0"), " ERROR e", HasSubstr(" INFO  2"),
                                            " ERROR e", " ERROR e"));
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST(SLog, UploadsATextEscapedAndMaskedUntilItHasArrived) {
    HttpPeer server;
    server.answer("/clientlog", {{.status = 500}, {}});
    GameConfig::catrack() = server.url("/clientlog");
    GameConfig::ChannelCode = "a&b";
    GameConfig::gameVersion = "1 0";
    std::vector<bool> arrivals;
    const auto send = [&] {
        SLog::sendClientLog("中 (x)?secret=s3", [&](const auto& errMsg) { arrivals.push_back(!errMsg); });
    };

    send();  // Dropped: there is no main object yet.
    const Handle<GameMain> main = SceneObject::create()->addComponent<GameMain>();
    main->setEnabled(false);
    for (const std::size_t count : {1, 2}) {
        send();
        runFramesUntil([&] { return arrivals.size() == count; });
    }
    send();  // Dropped: it has arrived.
    SLog::sendClientLog("", [&](const auto& errMsg) { arrivals.push_back(!errMsg); });
    runFramesUntil([&] { return arrivals.size() >= 3; });

    EXPECT_THAT(arrivals, ElementsAre(false, true, true));
    const auto upload = EndsWith("&channel=a%26b&gameVersion=1+0&log=%e4%b8%ad+(x)%3fsecret%3d***");
    EXPECT_THAT(server.takeTargets(), ElementsAre(upload, upload, EndsWith("&log=")));
}

TEST(SecretMask, HidesOnlyTheValuesOfSecretNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"?access_token=abc&x=1&secret=s\nnext", "?access_token=***&x=1&secret=***\nnext"},
        {"code == 12 refresh_token=r\"", "code == *** refresh_token=***\""},
        {R"({"refresh_token" : "a\"b","errcode":"7","code":5})", R"({"refresh_token" : "***","errcode":"7","code":5})"},
        {R"("secret":"cut off\)", R"("secret":"***)"},
        {"errcode=1 codec=2 code", "errcode=1 codec=2 code"},
        {"reply:\naccess_token=X", "reply:\naccess_token=***"},
        {"tab\taccess_token=X", "tab\taccess_token=***"},
        {"url,code=X,y", "url,code=***,y"},
        {"(secret=X)", "(secret=***)"},
        {"ACCESS_TOKEN=X", "ACCESS_TOKEN=***"},
        {"?Code=X&y=1", "?Code=***&y=1"},
        {"{'refresh_token': 'X'}", "{'refresh_token': '***'}"},
        {R"({'Secret' :"a'b"})", R"({'Secret' :"***"})"},
        {"code=X'y", "code=***'y"},
        {R"(code="X" secret='Y Z' code=")", R"(code="***" secret='***' code="***)"},
        {"中code == X\tY", "中code == ***\tY"},
        {"mycode=X", "mycode=X"},
        {"my_code=X", "my_code=X"},
        {"errcode=0", "errcode=0"},
        {"error code: 500", "error code: 500"},
        {R"({"code': "X"})", R"({"code': "X"})"},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(maskSecrets(text), masked) << text;
    }
}

}  // namespace
}  // namespace hollin
