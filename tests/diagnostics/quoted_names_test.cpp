/*
 * Feeds a name of a million characters through scripts and direct calls, and checks that each
 * error quotes the first 200 and gives the length. The first test follows the line from the log on
 * to the upload that reports it; the second reads errors that a script has caught. Both set the
 * name as a script variable, so the calls themselves stay short.
 */
#include "core/game_config.h"
#include "resources/asset_bundle_updator.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

using testing::EndsWith;

/// How an error line gives a long ASCII value: its first 200 characters, in the line's quotation marks if it has
/// any, and its length.
std::string cutForm(const std::string& value, const std::string& quote = "") {
    // For "../" and a million "x" the result holds "../", 197 "x", the three dots and "(1000003
    // characters)". The closing quotation mark comes after the dots and before the length.
    return quote + value.substr(0, 200) + "..." + quote + " (" + std::to_string(value.size()) + " characters)";
}

TEST(ErrorLines, AHugeNameFromOutsideIsQuotedByItsFirst200CharactersAndItsLength) {
    const std::string huge(1'000'000, 'x');
    HttpPeer updates;
    HttpPeer reports;
    Client client;
    client.set("huge", huge);
    client.set("base", updates.url());
    GameConfig::setScriptText("UPDATE_FAIL", "failed");
    GameConfig::setScriptText("UPDATE_TIME_CHECK_ERROR", "no list ");
    GameConfig::catrack() = reports.url("/clientlog");
    const struct {
        const char* caller;
        Action act;
        std::string ending;
    } cases[] = {
        {"a helper's file name", [&] { client.run("LuaHelper.FileExist('../' .. huge)"); },
         "refused the unsafe file name " + cutForm("../" + huge, "\"")},
        {"the update check",
         [&] {
             // The check runs on over several frames, and a status other than 0 tells that it has
             // ended. Returning earlier would read the errors before the line is logged.
             client.run("AssetBundleUpdator.CheckUpdateAsync2(base, '', huge, 'pc')");
             runFramesUntil([] { return AssetBundleUpdator::updateStatus != 0; });
         },
         "-2/" + cutForm(updates.url() + huge + "/pc/versions2.xml")},
        {"a patch list", [&] { client.run("MyPatchManager.CheckUpdate('/' .. huge)"); },
         "skipped the unsafe name " + cutForm("/" + huge, "\"")},
        {"a map without data", [&] { GMapData::load(huge, nullptr); }, "未知地图:" + cutForm(huge)},
        {"a template that no bundle has", [&] { client.run("ResourceManager.LoadGO(huge)"); },
         "Not found prefab=" + cutForm(huge)},
    };
    for (const auto& c : cases) {
        runFrames(1);  // The client log takes one error line a frame.
        // A new recorder for each case, so that the count below covers this case's errors alone.
        const LogRecorder log;
        c.act();
        const std::vector<std::string> errors = log.errors();
        // Stops the test if it does not hold, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.caller;
        // On failure only 300 characters are printed, or the message itself would be a million
        // long.
        ASSERT_LT(errors[0].size(), 1000u) << c.caller << ": " << errors[0].substr(0, 300);
        EXPECT_THAT(errors[0], EndsWith(c.ending)) << c.caller;

        // The line is also the text of the client log that the error sends.
        std::vector<HttpPeer::Request> uploads;
        // Waits for this case's upload and takes it, so that it cannot be mistaken for that of the
        // next case.
        runFramesUntil([&] {
            uploads = reports.takeRequests();
            return !uploads.empty();
        });
        // The limit is twice that of the line, as escaping for the address makes the text longer.
        EXPECT_LT(uploads[0].target.size(), 2000u) << c.caller;
        EXPECT_THAT(uploads[0].target, HasSubstr("characters)")) << c.caller;
    }
}

TEST(ErrorLines, AnErrorThatAScriptCatchesQuotesAHugeTextOfItsOwnByItsFirst200Characters) {
    const std::string huge(1'000'000, 'x');
    Client client;
    client.set("huge", huge);
    const struct {
        const char* call;
        std::string quoted;
    } cases[] = {
        {"UtilTime.ConvertStringToDateTime(huge)", cutForm(huge, "\"") + " is not a date and time"},
        {"Util.GetFileText('/' .. huge)", "there is no file " + cutForm("/" + huge)},
        {"Util.GetPathDirectory(huge)", "the path " + cutForm(huge, "\"") + " names no folder"},
        {"QuarlEngine.Input.GetAxis(huge)", "there is no input axis " + cutForm(huge, "\"")},
    };
    for (const auto& [call, quoted] : cases) {
        // pcall returns false and then the error, and select(2, ...) passes on just the error. The
        // script itself ends normally, so the error comes back as its result.
        const std::string error =
            client.run(concat("return select(2, pcall(function() return ", call, " end))")).text();
        EXPECT_LT(error.size(), 1000u) << call << ": " << error.substr(0, 300);
        EXPECT_THAT(error, HasSubstr(quoted)) << call;
    }
}

}  // namespace
}  // namespace hollin
