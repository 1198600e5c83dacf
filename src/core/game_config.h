#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "engine/scene/routine.h"

namespace hollin {

class UserPrefs;

/// The process-wide configuration: the table of "config.txt", the switches read from it, the platform's paths and the
/// texts that the scripts supply. The paths may be read from any thread; the rest belongs to the main thread.
class GameConfig {
public:
    static inline const std::string clientFilesName = "clientFiles.xml";
    static inline const std::string versionsFileName = "versions2.xml";

    static inline Map<std::string, std::string> config;
    static inline Map<std::string, std::string> scriptTexts;
    static inline Map<std::string, std::string> translationTable = nullptr;

    // Read from "config.txt".
    static inline bool DebugMode = false;
    static inline bool LocalMode = true;
    static inline bool isMiniGame = false;
    static inline bool Accountlogin = true;
    static inline bool Weixinlogin = true;
    static inline bool sdk_wx = true;
    static inline bool sdk_umeng = true;
    static inline bool sdk_bugly = false;
    static inline bool isUseXiGuSDK = false;
    static inline bool canInputChannel = true;
    static inline int yunyingSDKType = 0;
    static inline std::string Language = "zh_CN";
    static inline std::string productName;
    static inline std::string dispatch = "xxx";
    static inline std::optional<std::string> PlatformID;
    static inline std::string ProjName = "Hollin";
    static inline std::string slogon = "LOGO";
    static inline std::string channelNumber;
    static inline std::string ChannelCode = "CCCCCZek";
    static inline std::optional<std::string> juliangSdk_appid;

    // Written by the scripts and the platform bridge.
    static std::string clientVersion;
    static inline std::string gameVersion = "nil";
    static inline std::optional<std::string> LoginMode;
    static inline std::string openId;
    static inline std::string userTocken;
    static inline int userId = 0;
    static inline std::string gateserver = "xxx";
    static inline std::string baseUrl = "xxx";
    static inline int apiVersion = 122;
    static inline bool isUseNavMesh = true;
    static inline std::string juliangChannel;

    /// Writable settings whose first values depend on the options, and so are made on first use.
    static std::string& catrack();
    static std::string& MapDataPath();
    static std::string& ServerDataPath();

    /// The base address of the install report and the channel lookup.
    static std::string statisticsUrl();

    /// Adds the keys of "config.txt" that the table lacks, and sets the typed fields. A missing or damaged file is
    /// logged, and leaves the defaults.
    static void loadConfig();

    /// Copies the pairs of the shipped "agreement/md5.txt" into "user.data".
    static Routine LoadProtocol();

    /// The pairs of "user.data", as they are on the disk now.
    static UserPrefs loadUserData();

    static void LoadUIEditorConfig() {}
    static void SetResolution() {}

    /// "" for an absent key.
    static std::string getConfig(const std::string& key);
    static void setConfig(const std::string& key, std::string value) { config->set(key, std::move(value)); }

    /// Throws a KeyError for a text that the scripts have not set.
    static std::string getScriptText(const std::string& key) { return scriptTexts->at(key); }
    static void setScriptText(const std::string& key, std::string value) { scriptTexts->set(key, std::move(value)); }

    /// The text itself when it has no translation. Throws a NullError until the scripts have set the table.
    static std::string translate(const std::string& text);

    /// Whether the attribution SDK is set up, and so will name the channel.
    static bool usesAttributionSdk();

    /// The writable cache root, the shipped data, and the shipped data as a URL. None ends in "/".
    static const std::string& cachePath();
    static const std::string& dataPath();
    static const std::string& dataPathWWW();

    /// The platform's folder name on the servers.
    static std::string Platform();
    static bool isApplePlatform();

    static std::string GetLuaPath();
    static std::string LuaScriprsUnzPath();

    static std::string getRawVersion();
    static std::string getRawModel();
    static std::string getPhoneModel();
    static std::string getChannelCode() { return ChannelCode; }

    /// Every byte as "%XX".
    static std::string encodeASCII(std::string_view text);

    /// Replaces each backslash-u escape by its character.
    static std::string decodeASCII(std::string_view text);

    /// Lenient: the number ends at the first character that is no digit, no digits give 0, and overflow wraps.
    static int StrToInt(std::string_view text);
    static int parseInt(std::string_view text, bool hex);
};

}  // namespace hollin
