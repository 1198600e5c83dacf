/*
 * Tests the helpers that reach outside the scene: network and device facts, the Java host, the
 * clipboard, the log and the cache folder on disk. Device answers are faked by setting shared
 * facts or installing a bridge, while encrypted text is checked with real command line tools. The
 * cache tests build a real folder tree with links that lead out of it, and confirm after each test
 * that the outside is unharmed. Facts, the bridge and the version tables are global, so a test has
 * to set whatever it relies on.
 */
#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "build_settings.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/host/java_bridge.h"
#include "engine/input/clipboard.h"
#include "patches/my_patch_manager.h"
#include "patches/my_patch_video.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/resource_manager.h"
#include "support/game_files.h"
#include "support/programs.h"
#include "support/script.h"

namespace hollin {
namespace {

// The four answers are IsWifi, internetReachability, getNetType and GetNetWorkType, in that order.
// They number the same state differently: wifi is 2, 0 and 2, while no network is 0, -1 and 3.
// Scripts compare against these numbers, so they must not be unified.
TEST(HelperDevice, NumbersTheNetworkInThreeWays) {
    const std::pair<NetworkReachability, const char*> cases[] = {
        {NetworkReachability::NotReachable, "false 0 -1 3"},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "false 1 1 1"},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "true 2 0 2"},
    };
    // The type is set to None once, before the loop, yet the later answers must still follow the
    // device.
    Script script;
    script.run("LuaHelper.setCurNetworkType(NetWorkType.None)");
    for (const auto& [reachability, expected] : cases) {
        Device::facts().reachability = reachability;
        const Any answers = script.run(R"(return table.concat({ tostring(LuaHelper.IsWifi),
            LuaHelper.internetReachability(), LuaHelper.getNetType(), LuaHelper.GetNetWorkType() }, " "))");
        EXPECT_EQ(answers.text(), expected);
    }
}

// In a TZ string the sign is reversed: EAST-5:30 lies ahead of UTC. The hours are cut towards
// zero, so -3:30 gives -3 and not -4. The call to tzset makes the C library read the new zone.
TEST(HelperDevice, DropsTheMinutesOfATimeZone) {
    Script script;
    for (const auto& [zone, hours] : {std::pair("EAST-5:30", 5), std::pair("WEST+3:30", -3)}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(script.run("return LuaHelper.getTimeZoneOffset()"), hours);
    }
}

/// Its every method gives a number: one less than its argument, or 42.
struct CountingHost final : JavaBridge {
    bool hasHost() const override { return true; }

    // The helpers must look for exactly this class; the object returned is only a token to pass
    // back into callStatic.
    JavaReference findClass(const std::string& name) override {
        EXPECT_EQ(name, "com.zek.Platform");
        return std::make_shared<JavaObject>();
    }

    // The first argument has to be an int, or std::get throws. Subtracting one proves that the
    // argument really reached the host, since a fallback would return it unchanged.
    JavaValue callStatic(const JavaReference&, const std::string&, const JavaArguments& arguments) override {
        return arguments.empty() ? 42 : std::get<int>(arguments[0]) - 1;
    }

    JavaValue call(const JavaReference&, const std::string&, const JavaArguments&) override { return {}; }
    JavaValue getStatic(const JavaReference&, const std::string&) override { return {}; }
    JavaReference makeProxy(const std::string&, ProxyHandler) override { return {}; }
};

// Without a host the helpers return fixed answers: the given 5, a battery of 100, no memory, and
// the persistent data folder. Each of the five leaves one message in the log, and none of them
// counts as an error.
TEST(HelperDevice, AsksTheJavaHostAndFallsBackWithAWarning) {
    const std::string folder = Application::facts().persistentDataPath;
    const char* ask = R"(return table.concat({ LuaHelper.getWifiSignalStrength(5), LuaHelper.getBatteryLevel(),
        LuaHelper.getAvailMemory(), LuaHelper.getTotalMemory(), LuaHelper.getStorgePath() }, " "))";
    Script script;
    LogRecorder log;
    EXPECT_EQ(script.run(ask).text(), "5 100 0 0 " + folder);
    EXPECT_EQ(log.messages().size(), 5u);

    // The host now supplies the first four answers: 5 - 1 = 4, then 42 three times. It has only
    // numbers to give, so the path is still the fallback, and that accounts for the sixth message.
    JavaBridge::install(std::make_unique<CountingHost>());
    EXPECT_EQ(script.run(ask).text(), "4 42 42 42 " + folder);
    EXPECT_EQ(log.messages().size(), 6u);
    EXPECT_THAT(log.errors(), IsEmpty());
}

// The clipboard holds base64 of the head followed by the AES-128-ECB bytes. Without a head and key
// the built-in ones apply, and a key of fifteen bytes also falls back to the built-in one. Sizes
// are in bytes: 头 takes three, so its encrypted part starts at byte 4, which is why tail, counting
// from one, gets the size plus one.
TEST(HelperClipboard, EncryptsWhatOpensslDecrypts) {
    const struct {
        const char* headAndKey;
        std::string head;
        std::string_view key;
    } cases[] = {
        {"nil, nil", "QVBOX", BuildSettings::clipboardKey},
        {"'', 'fifteen letters'", "QVBOX", BuildSettings::clipboardKey},
        {"'头', 'sixteen letters!'", "头", "sixteen letters!"},
    };
    Script script;
    for (const auto& c : cases) {
        script.run(concat("LuaHelper.CopyStrToClip('密文 in a line', true, ", c.headAndKey, ")"));
        const std::string decode = concat("echo ", Clipboard::text(), " | base64 -d | ");
        EXPECT_EQ(runCommand(concat(decode, "head -c ", c.head.size())), c.head);
        EXPECT_EQ(runCommand(concat(decode, "tail -c +", c.head.size() + 1, " | openssl enc -d -aes-128-ecb -K ",
                                    toHex(viewOf(c.key)))),
                  "密文 in a line");
    }
    // The last key has sixteen characters but eighteen bytes, because the wide exclamation mark
    // takes three in UTF-8. It is refused with an error instead of being replaced.
    script.run(R"(
        LuaHelper.CopyStrToClip("plain", false, nil, nil)
        LuaHelper.CopyStrToClip("", true, nil, nil)
        fails("AES key", LuaHelper.Encrypt, "text", nil, "sixteen letters！")
    )");
    // The second copy had nothing to encrypt and must leave the clipboard as it was.
    EXPECT_EQ(Clipboard::text(), "plain");
}

// Placeholders count from zero although Lua tables count from one, so {0:0.0} prints the 2 with
// one decimal. The Print line must not appear among the errors.
TEST(HelperLog, FillsAnErrorsFormat) {
    LogRecorder log;
    Script().run("LuaHelper.Print('note'); LuaHelper.errorFormat('{1}: {0:0.0}', { 2, 'hp' })");
    EXPECT_THAT(log.errors(), ElementsAre("hp: 2.0"));
}

// Fills the cache with version files, user data, nested folders and two links to a folder beside
// it. Any helper that followed a link or a path with dots while deleting would destroy the file
// named precious.
class HelperCache : public GameFiles {
protected:
    void SetUp() override {
        GameFiles::SetUp();
        for (const char* name : {"luaversion", "versions2.xml", "depends.xml", "user.data", "maps/a.png",
                                 "maps/deep/b[1].png", "maps/deep/c", "ui/d.unz", "../x/precious"}) {
            replaceFile(absolutePath(cached(name)), std::string_view("data"));
        }
        std::filesystem::create_directory_symlink(outside(), cached("link"));
        std::filesystem::create_directory_symlink(outside(), cached("maps/link"));
    }

    // Runs after every test of this class, so even the tests that only search must leave the
    // outside folder untouched.
    void TearDown() override { EXPECT_THAT(listFiles(outside()), ElementsAre("precious")); }

    static std::string outside() { return absolutePath(cached("../x")); }
};

// The search goes into subfolders and returns full paths joined by line breaks. Brackets in a
// pattern are plain characters, so ?[1]* finds b[1].png. FileExist, by contrast, takes a path
// relative to the cache.
TEST_F(HelperCache, FindsFilesByPattern) {
    Script script;
    script.set("maps", absolutePath(cached("maps")));
    script.run(R"(
        expect(LuaHelper.S_getFilePaths(maps, "*.png"), maps .. "/a.png\n" .. maps .. "/deep/b[1].png")
        expect(LuaHelper.S_getFilePaths(maps, "?[1]*"), maps .. "/deep/b[1].png")
        expect(LuaHelper.S_getFilePaths(maps .. "/none", "*"), "")
        assert(LuaHelper.FileExist("maps/a.png") and not LuaHelper.FileExist("maps/b.png"))
    )");
}

// Find returns the path, a bar, and whatever the callback received. The callback has to run before
// GetVideoClipPath returns, because its text is read straight afterwards. A video listed with 0 is
// played from its address and reports nothing missing.
TEST_F(HelperCache, FindsAVideoOnTheDiskOrOnTheServer) {
    MyPatchManager::InitPatchVideos("intro http://host/intro.mp4 1\nend http://host/end.mp4 0");
    const std::shared_ptr<MyPatchVideo> intro = MyPatchManager::getPatchVideo("intro");
    Script script;
    script.run(R"(
        function find(id)
            local missing = ""
            return LuaHelper.GetVideoClipPath(id, function(text) missing = text end) .. "|" .. missing
        end
        expect(find("none"), "|none")
        expect(find("end"), "http://host/end.mp4|")
    )");
    // The intro is listed with 1 and is not on the disk yet, so the path is empty and the callback
    // gets its id and patch name. Once the file exists, the same question gives a file address and
    // no callback text.
    EXPECT_EQ(script.run("return find('intro')").text(), "|intro" + intro->patchName);
    const std::string file = intro->localPath + intro->patchName;
    replaceFile(file, std::string_view("video"));
    EXPECT_EQ(script.run("return find('intro')").text(), "file://" + file + "|");
}

// Parent steps, backslashes and links must all raise an error, even when a link sits deeper or
// ends in a slash. A folder that does not exist is no error, and /./maps/. counts as plain maps.
TEST_F(HelperCache, ClearsOneFolderAndNothingOutsideIt) {
    Script().run(R"(
        for _, name in ipairs({ "../x", "maps/../../x", "..\\x", "link", "maps/link/" }) do
            assert(not pcall(LuaHelper.clearDir, name), name)
        end
        LuaHelper.clearDir("none")
        LuaHelper.clearDir("/./maps/.")
    )");
    // The folder itself stays and only its contents go, including the link inside it but not what
    // that link leads to.
    EXPECT_TRUE(std::filesystem::is_empty(cached("maps")));
    EXPECT_TRUE(fileExists(cached("ui/d.unz")));
}

// A save of the versions is started before the deletion and run to its end afterwards, so the
// checks also cover a file that it might write back late.
TEST_F(HelperCache, DeletesTheDownloadsAndForgetsTheirVersions) {
    AssetFileManager::versionsTable.set("ui/d.unz", "md5");
    ResourceManager::optResVersion = VersionTable{{"hat", "md5"}};
    const RoutineHandle saving = GameMain::instance->startRoutine(AssetBundleUpdator::SaveVersionsAsync());
    Script().run("LuaHelper.deleteCache()");
    runFramesUntil([&] { return saving.isDone(); });

    EXPECT_THAT(listFiles(GameConfig::cachePath()), ElementsAre("user.data"));
    EXPECT_THAT(listFolders(GameConfig::cachePath()), IsEmpty());
    EXPECT_TRUE(AssetFileManager::versionsTable.empty());
    EXPECT_TRUE(ResourceManager::optResVersion->empty());
}

}  // namespace
}  // namespace hollin
