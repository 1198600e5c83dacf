/*
 * Fills GameConfig from the encrypted "config.txt" and keeps the pairs stored in "user.data". The
 * decrypted text is split into lines, and a pair goes into the string table and also, when
 * typedKeys lists its key, into a typed field. loadConfig stores the locale before the file and
 * the time zone, version and identifier after it. A configuration that cannot be read ends in a
 * log line, and the later steps still run. The protocol list has the same line format and goes
 * through the same reader.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/locale_codes.h"
#include "core/wechat_settings.h"
#include "data/aes_utils.h"
#include "data/user_prefs.h"
#include "diagnostics/slog.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/log.h"
#include "platform/juliang_agent.h"
#include "platform/sdk_mgr.h"
#include "resources/resource_manager.h"
#include "resources/t_web_request.h"

namespace hollin {
namespace {

using PairTaker = Callback<void(const std::string& key, const std::string& value)>;

/// Hands over each "key=value" line. A line that fails is logged, and the others still count.
void readPairs(std::string_view text, const PairTaker& take) {
    // Line ends are unified first, or a switch line from a file with "\r\n" would carry the value
    // "1\r", which is not "1".
    for (const std::string& line : split(replaceAll(toValidUtf8(text), "\r\n", "\n"), "\n", EmptyParts::Drop)) {
        // Only the first equals sign splits, so "a=b=c" gives the key "a" and the value "b=c".
        // Nothing is trimmed, and "a=" hands over an empty value.
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == 0 || equals == std::string::npos) {
            continue;
        }
        try {
            take(line.substr(0, equals), line.substr(equals + 1));
        } catch (const Error& error) {
            Log::error(concat("错误...Message==", error.what(), "\n...StackTrace==", error.stack()));
        }
    }
}

// Only the exact text "1" switches a field on; "true" switches it off. The field is a template
// argument, so each instance is a plain function whose address fits into typedKeys.
template <auto& field>
void setSwitch(const std::string& value) {
    field = value == "1";
}

template <auto& field>
void setText(const std::string& value) {
    field = value;
}

template <auto& field>
void setNumber(const std::string& value) {
    field = parseInt(value);
}

constexpr std::pair<std::string_view, void (*)(const std::string&)> typedKeys[] = {
    {"DebugMode", setSwitch<GameConfig::DebugMode>},
    {"LocalMode", setSwitch<GameConfig::LocalMode>},
    {"isMiniGame", setSwitch<GameConfig::isMiniGame>},
    {"Accountlogin", setSwitch<GameConfig::Accountlogin>},
    {"Weixinlogin", setSwitch<GameConfig::Weixinlogin>},
    {"sdk_wx", setSwitch<GameConfig::sdk_wx>},
    {"sdk_umeng", setSwitch<GameConfig::sdk_umeng>},
    {"sdk_bugly", setSwitch<GameConfig::sdk_bugly>},
    {"isUseXiGuSDK", setSwitch<GameConfig::isUseXiGuSDK>},
    // Shipped configurations write this one the other way round.
    {"CanInputChannel", [](const std::string& value) { GameConfig::canInputChannel = value == "0"; }},
    {"yunyingSDKType", setNumber<GameConfig::yunyingSDKType>},
    {"LogPriority", setNumber<SLog::priority>},
    {"lang", setText<GameConfig::Language>},
    {"ProductName", setText<GameConfig::productName>},
    {"dispatch", setText<GameConfig::dispatch>},
    {"PlatformID", setText<GameConfig::PlatformID>},
    {"ProjName", setText<GameConfig::ProjName>},
    {"slogon", setText<GameConfig::slogon>},
    {"ChannelNumber", setText<GameConfig::channelNumber>},
    {"ChannelCode", setText<GameConfig::ChannelCode>},
    {"juliangSdk_appid", setText<GameConfig::juliangSdk_appid>},
    {"wx_appid", setText<WeChatSettings::appId>},
    {"wx_appsecret", setText<WeChatSettings::appSecret>},
    {"wx_partnerid", setText<WeChatSettings::partnerId>},
    {"wx_signkey", setText<WeChatSettings::signKey>},
    {"wx_api_host", setText<WeChatSettings::apiHost>},
};

/// Of a repeated key, the table keeps the first value and the typed field the last.
void takeSetting(const std::string& key, const std::string& value) {
    // tryAdd leaves an existing entry alone, but the loop below runs regardless: after "lang=a"
    // and "lang=b", the table holds "a" and Language holds "b".
    if (GameConfig::config->tryAdd(key, value) && key == "isfromgamebox") {
        SLog::debug("-------------YYYYYYYYYYYY isfromgamebox---isfromgamebox----isfromgamebox");
    }
    for (const auto& [typedKey, set] : typedKeys) {
        if (key == typedKey) {
            set(value);
        }
    }
}

Bytes readConfigFile() {
    try {
        const Bytes file = ResourceManager::FindResource("/config.txt");
        // A null result stands for an absent file as well as for an Error while reading, so the
        // caller needs only one check.
        return file ? AESUtils::Decrypt(file) : nullptr;
    } catch (const Error& error) {
        SLog::error("config.txt cannot be read: " + summaryOf(error));
        return nullptr;
    }
}

void applyConfigFile(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // A mark left in place would become part of the first key, which would then match no typed
    // key.
    text.remove_prefix(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
    const bool isSecure = GameConfig::getConfig("ishttps") == "1";
    readPairs(isSecure ? replaceAll(text, "http:", "https:") : std::string(text), takeSetting);
    if (GameConfig::getConfig("openlog") == "1") {
        Log::setEnabled(true);
    }
    SLog::info("load config.txt ok.");
    // Asked once the pairs are in, because the SDK's app id is one of them.
    if (GameConfig::usesAttributionSdk() && JavaBridge::current().hasHost()) {
        runGuarded([] { C_JuLiangSDKAgent::GetInstance()->GetChannel(); });
    }
}

}  // namespace

void GameConfig::loadConfig() {
    SLog::info("config.txt path=/config.txt");
    // Stored before the file is read, so a LANG line in the file cannot replace it.
    setConfig("LANG", localeCodeOf(Device::facts().locale));
    if (const Bytes text = readConfigFile()) {
        applyConfigFile(textOf(text));
    } else {
        SLog::error("can not find config.txt");
    }
    // The offset is stored in hours: 28800 seconds give 8.
    setConfig("TimeZone", toText(Time::localNow().utcOffsetSeconds / 3600));
    clientVersion = Application::facts().version;
    setConfig("clientVersion", clientVersion);
    setConfig("bundleIdentifier", Application::facts().identifier);
    SDKMgr::configurationLoaded();
}

Routine GameConfig::LoadProtocol() {
    TWebRequest result;
    co_await TWebRequest::GetBytesAsync(dataPathWWW() + "/agreement/md5.txt", false, result);
    if (!result.successful) {
        Log::error(result.error);
    } else if (result.data) {
        // Loaded after the download, with no suspension before Save, so pairs that other code
        // saved during the wait are not overwritten from an old copy.
        UserPrefs userData = loadUserData();
        readPairs(textOf(result.data),
                  [&](const std::string& key, const std::string& value) { userData.SetString(key, value); });
        userData.Save();
    }
}

UserPrefs GameConfig::loadUserData() {
    UserPrefs userData("user.data");
    userData.Load();
    return userData;
}

}  // namespace hollin
