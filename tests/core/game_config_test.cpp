/*
 * Checks how the client reads its settings: the shipped config file, system locales, text
 * conversions, network addresses and the agreement file. Device facts and shipped files are put in
 * place first, then the loading code runs, and the results are read from C++ or through the
 * script's view of GameConfig.
 */
#include "core/game_config.h"

#include <cstdlib>
#include <ctime>

#include "core/ip_manager.h"
#include "core/locale_codes.h"
#include "data/user_prefs.h"
#include "diagnostics/slog.h"
#include "engine/host/device.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/main_object.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(GameConfig, ReadsEachLineByItself) {
    // POSIX counts offsets west of Greenwich as positive, so this zone is three and a half hours
    // behind UTC. The script expects "-3": the half hour is dropped.
    setenv("TZ", "NST3:30", 1);
    tzset();
    Device::facts().locale = "lt_LT";
    // A key that already has a text keeps it in the table, while the matching property takes the
    // value from the file. So `slogon` reads "file" as a property and "preset" through getConfig,
    // and DebugMode, listed as 1 and then 0, reads false and "1".
    GameConfig::setConfig("slogon", "preset");
    // Lines are split at their first equals sign, and spaces in a text value stay, so `dispatch`
    // becomes "a=b " with its trailing space. The lines below LogPriority=abc still take effect,
    // although one error is logged.
    shipConfig(
        "DebugMode=1\r\nDebugMode=0\ndispatch=a=b \n=x\nbare\n#lang=fr\nLogPriority=abc\nyunyingSDKType= -4 \n"
        "LocalMode=true\nCanInputChannel=1\nslogon=file\nishttps=1\napiurl=http://a");
    LogRecorder log;
    GameConfig::loadConfig();

    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("错误...Message==")));
    EXPECT_EQ(SLog::priority, 0);
    // The first load stores the address with http. The key must be removed before the second load,
    // since an existing text would not be replaced; then the address is stored with https.
    Script().run(R"(
        local config = GameConfig
        expect(tostring(config.DebugMode) .. config.getConfig("DebugMode"), "false1")
        expect(config.slogon .. config.getConfig("slogon"), "filepreset")
        expect(config.dispatch, "a=b ")
        expect(config.Language .. config.getConfig("") .. config.getConfig("bare"), "zh_CN")
        expect(config.yunyingSDKType, -4)
        expect(config.LocalMode or config.CanInputChannel, false)
        expect(config.PlatformID, nil)
        expect(config.getConfig("apiurl"), "http://a")
        expect(config.getConfig("LANG") .. config.getConfig("TimeZone"), "lt_LT-3")

        config.config:Remove("apiurl")
        config.loadConfig()
        expect(config.getConfig("apiurl"), "https://a")
    )");
}

TEST(GameConfig, NamesTheLanguagesOfSystemLocales) {
    // Regional variants lead to one code per language, except that zh_HK goes to zh_TW and not to
    // zh_CN. "fil_PH" begins with the letters "fi" but must not be taken for Finnish; like the
    // empty locale, it falls back to en_US.
    const std::pair<const char*, const char*> cases[] = {{"de_AT", "de_DE"}, {"zh", "zh_CN"},     {"zh_HK", "zh_TW"},
                                                         {"nb_NO", "no_NO"}, {"fil_PH", "en_US"}, {"", "en_US"}};
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(localeCodeOf(locale), code);
    }
}

TEST(GameConfig, ConvertsTexts) {
    Device::facts().addresses = {{{.text = "10.0.0.1"}, {.text = "10.0.0.2"}, {.text = "::1", .isIpv6 = true}}};
    // StrToInt reads the leading number, decimal or hexadecimal, and keeps the low 32 bits:
    // 4294967297 is 2^32 + 1 and gives 1. A leading space gives 0. In decodeASCII the two
    // surrogates join into one character, while the escape with too few digits stays as it is. The
    // raw version ends with the last IPv4 address.
    Script().run(R"(
        expect(GameConfig.encodeASCII("\né"), "%0A%C3%A9")
        expect(GameConfig.decodeASCII([[a\u0041b\ud83d\ude00\u41]]), [[aAb😀\u41]])
        for text, number in pairs({ ["0x1F"] = 31, ["-12x"] = -12, x = 0, ["1a"] = 1, ["0XFFFFFFFF"] = -1,
            ["4294967297"] = 1, [" 1"] = 0 }) do
            expect(GameConfig.StrToInt(text), number)
        end
        fails("key not found", GameConfig.getScriptText, "unset")
        fails("absent", GameConfig.translate, "a")
        GameConfig.translationTable = { a = "b" }
        expect(GameConfig.translate("a") .. GameConfig.translate("c"), "bc")
        expect(GameConfig.getRawVersion(), GameConfig.clientVersion .. "-CCCCCZek-10.0.0.2")
        GameConfig.setConfig("luapkgsize", "1")
        expect(GameConfig.LuaScriprsUnzPath, "Lua/luascripts64.unz")
    )");
}

TEST(IPManager, GivesTheLastAddressOfAFamilyAndNullOnlyWithoutIpv6) {
    const std::vector<NetworkAddress> ipv4Only = {{.text = "10.0.0.1"}, {.text = "10.0.0.2"}};
    const std::vector<NetworkAddress> both = {
        {.text = "fe80::1", .isIpv6 = true}, {.text = "10.0.0.3"}, {.text = "::1", .isIpv6 = true}};
    const struct {
        std::vector<NetworkAddress> addresses;
        bool ipv6;
        ADDRESSFAM family;
        // Empty text means that no address of the family was found. nullopt is kept for IPv6 on a
        // device without it, even when the list holds IPv6 addresses.
        std::optional<std::string> address;
    } cases[] = {
        {ipv4Only, true, ADDRESSFAM::IPv6, ""},
        {both, true, ADDRESSFAM::IPv6, "::1"},
        {both, false, ADDRESSFAM::IPv6, std::nullopt},
        {{}, false, ADDRESSFAM::IPv6, std::nullopt},
        {both, false, ADDRESSFAM::IPv4, "10.0.0.3"},
        {ipv4Only, true, ADDRESSFAM::IPv4, "10.0.0.2"},
        {{}, true, ADDRESSFAM::IPv4, ""},
    };
    for (const auto& c : cases) {
        Device::facts().addresses = c.addresses;
        Device::facts().ipv6 = c.ipv6;
        EXPECT_EQ(IPManager::GetIP(c.family), c.address) << c.addresses.size() << " " << c.ipv6;
    }
}

TEST(GameConfig, AddsTheProtocolPairsToTheUserData) {
    UserPrefs before("user.data");
    before.SetString("kept", "1");
    before.Save();
    shipFile("agreement/md5.txt", "#note=1\r\nprivacy=a=b\r\n=x");

    // LoadProtocol is a routine that needs frames to advance, so the user data is read back only
    // after it is done. "kept" was saved before and must survive the merge.
    const RoutineHandle loading = addRoutineHost().startRoutine(GameConfig::LoadProtocol());
    runFramesUntil([&] { return loading.isDone(); });

    const UserPrefs after = GameConfig::loadUserData();
    EXPECT_EQ(after.GetString("privacy"), "a=b");
    EXPECT_TRUE(after.HasKey("kept"));
    EXPECT_FALSE(after.HasKey("#note"));
}

}  // namespace
}  // namespace hollin
