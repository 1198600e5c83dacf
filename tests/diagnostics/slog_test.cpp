/*
 * Checks which levels pass the priority and how each is written, how a text is uploaded to the
 * client log, and which values are hidden as secrets. The upload test needs a main object and a
 * local server, and counts arrivals through the callback of each send. It also ties the parts
 * together: a secret has to be masked before the text is escaped into the address.
 */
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
    // At 0 all four levels are written, at 2 info and error, and at 4 the error alone, which makes
    // the seven messages below.
    for (const int priority : {0, 2, 4}) {
        SLog::priority = priority;
        SLog::debug("d", Color{1, 0, 0});
        SLog::warn("w");
        // Logs the priority itself, so that the expected "INFO  0" and "INFO  2" show in which
        // round the line was written.
        SLog::info(priority);
        SLog::error("e");
    }
    EXPECT_THAT(log.messages(), ElementsAre(MatchesRegex("<color=#FF0000>[0-9.]+ DEBUG  d</color>"),
                                            MatchesRegex("<color=#FFEB04>[0-9.]+ WARN  w</color>"),
                                            MatchesRegex("[-0-9]+ [0-9:]+ INFO  0"), " ERROR e", HasSubstr(" INFO  2"),
                                            " ERROR e", " ERROR e"));
    // One error for each of the three rounds; a warning does not count as one.
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST(SLog, UploadsATextEscapedAndMaskedUntilItHasArrived) {
    HttpPeer server;
    // The first request fails with status 500 and the second gets a default answer, which counts
    // as success.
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
    // Disabled, the component still serves as the main object that an upload needs.
    main->setEnabled(false);
    // The first send arrives as false and the second as true. Each is awaited before the next,
    // since a text counts as sent only once it has arrived.
    for (const std::size_t count : {1, 2}) {
        send();
        runFramesUntil([&] { return arrivals.size() == count; });
    }
    send();  // Dropped: it has arrived.
    // Serves as a marker: its arrival is the third, so a request from the send before it would
    // show up among the arrivals or in the targets below.
    SLog::sendClientLog("", [&](const auto& errMsg) { arrivals.push_back(!errMsg); });
    runFramesUntil([&] { return arrivals.size() >= 3; });

    EXPECT_THAT(arrivals, ElementsAre(false, true, true));
    // A blank becomes "+", other bytes become lower-case hex and parentheses stay. "secret%3d***"
    // shows that the mask was put in before the escaping.
    const auto upload = EndsWith("&channel=a%26b&gameVersion=1+0&log=%e4%b8%ad+(x)%3fsecret%3d***");
    // Five sends lead to three requests: the failed one, its repetition and the empty text.
    EXPECT_THAT(server.takeTargets(), ElementsAre(upload, upload, EndsWith("&log=")));
}

// Each pair goes through maskSecrets as a whole, so the table also fixes what has to stay: the
// name, the separators, the quotation marks and all that follows the value.
TEST(SecretMask, HidesOnlyTheValuesOfSecretNames) {
    // The token and secret names count behind a prefix such as "client_" and in either case.
    // "code" is also an everyday word, so it is held to more: it must stand alone, and after a ":"
    // it needs to be a quoted key with a quoted value. Thus "code=X" is masked, while "my_code=X",
    // "error code: 500" and "code":5 are left as they are. A quoted value ends at the mark that
    // opened it, in the same escaped or percent-encoded form, and a bare one at a blank, "&", a
    // comma or a closing mark.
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
        // A JSON text inside a logged string.
        {R"({\"access_token\":\"X\",\"code\" : \"Y\"})", R"({\"access_token\":\"***\",\"code\" : \"***\"})"},
        {R"({\"secret\":\"a\\\"b\\\\\"}, next)", R"({\"secret\":\"***\"}, next)"},
        {R"(msg=\"?code=X\" next)", R"(msg=\"?code=***\" next)"},
        {R"(code=\'X Y\' z)", R"(code=\'***\' z)"},
        {"access_token = X&y=1", "access_token = ***&y=1"},
        {"secret\t=\tX\nrefresh_token =='Y Z' z", "secret\t=\t***\nrefresh_token =='***' z"},
        {"redirect=%3Fcode%3DX%26state=1", "redirect=%3Fcode%3D***%26state=1"},
        {"u=%3fsecret%3dX%20y", "u=%3fsecret%3d***%20y"},
        {"q%26access_token%3D%22X Y%22&z", "q%26access_token%3D%22***%22&z"},
        {"%20refresh_token=X%22", "%20refresh_token=***%22"},
        {"%3Ferrcode%3D0", "%3Ferrcode%3D0"},
        // JSON in a URL, with its quotation marks encoded and its ":" left as it is.
        {"?d=%7B%22access_token%22:%22X%22,%22client_secret%22:%22Y%22,%22code%22:7%7D",
         "?d=%7B%22access_token%22:%22***%22,%22client_secret%22:%22***%22,%22code%22:7%7D"},
        // The same with its ":" encoded too, and with the blanks after it that some writers put.
        {"?d=%7B%22access_token%22%3A%22X%22%7D", "?d=%7B%22access_token%22%3A%22***%22%7D"},
        {"%7B%22refresh_token%22%3a%20%22X%22,%20%22code%22%3A%20200,%20%22code%22%20%3A%22Y%22%7D",
         "%7B%22refresh_token%22%3a%20%22***%22,%20%22code%22%3A%20200,%20%22code%22%20%3A%22***%22%7D"},
        {"q=access_token%3AX%26code%3AY%20error%20code%3A%20500",
         "q=access_token%3A***%26code%3AY%20error%20code%3A%20500"},
        {"secret%3D%20X%20y", "secret%3D%20***%20y"},
        {"client_secret=X&app_secret=Y", "client_secret=***&app_secret=***"},
        {R"(my_access_token: X {"app_secret":"Y"})", R"(my_access_token: *** {"app_secret":"***"})"},
        {"err_code=0 errcode=0 mycode=x", "err_code=0 errcode=0 mycode=x"},
        {"access_token: X\nnext", "access_token: ***\nnext"},
        {"refresh_token:X,secret : 'Y Z'", "refresh_token:***,secret : '***'"},
        {R"(error code: 500 {"code": 200})", R"(error code: 500 {"code": 200})"},
        // An unclosed value ends with its line.
        {"\"secret\":\"abc\nnext line", "\"secret\":\"***\nnext line"},
        {"code='abc\r\nnext", "code='***\r\nnext"},
        {"secret=\"x\\\nnext", "secret=\"***\nnext"},
        {R"({\"secret\":\"abc\)"
         "\nnext",
         R"({\"secret\":\"***)"
         "\nnext"},
    };
    for (const auto& [text, masked] : cases) {
        // Names the input on failure, since many pairs differ in a single character.
        EXPECT_EQ(maskSecrets(text), masked) << text;
    }
}

}  // namespace
}  // namespace hollin
