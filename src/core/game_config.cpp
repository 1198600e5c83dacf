#include "core/game_config.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/ip_manager.h"
#include "engine/host/application.h"
#include "engine/host/device.h"

namespace hollin {
namespace {

std::string findCachePath() {
    const ApplicationFacts& facts = Application::facts();
    if (facts.platform == RuntimePlatform::WindowsPlayer) {
        const std::string path = absolutePath(facts.dataPath + "/../Cache");
        makeFolders(path);
        return path;
    }
    const std::string debugRoot = "/mnt/sdcard/fendo";
    const bool isDebugDevice = facts.platform == RuntimePlatform::Android && fileExists(debugRoot + "/fendodebug.txt");
    return isDebugDevice ? debugRoot : facts.persistentDataPath;
}

bool isAndroid() {
    return Application::platform() == RuntimePlatform::Android;
}

std::string reportUrl(int port) {
    return concat("http://", Application::facts().reportHost, ":", port);
}

}  // namespace

std::string GameConfig::clientVersion = Application::facts().version;

std::string& GameConfig::catrack() {
    static std::string url = reportUrl(8923) + "/clientlog";
    return url;
}

std::string& GameConfig::MapDataPath() {
    static std::string path = dataPath() + "/bytes/";
    return path;
}

std::string& GameConfig::ServerDataPath() {
    static std::string path = dataPath() + "/serverBytes/";
    return path;
}

std::string GameConfig::statisticsUrl() {
    return reportUrl(8924);
}

std::string GameConfig::getConfig(const std::string& key) {
    const std::string* value = config->find(key);
    return value ? *value : "";
}

std::string GameConfig::translate(const std::string& text) {
    const std::string* translation = translationTable->find(text);
    return translation ? *translation : text;
}

bool GameConfig::usesAttributionSdk() {
    return juliangSdk_appid && utf16Length(*juliangSdk_appid) > 2;
}

const std::string& GameConfig::cachePath() {
    static const std::string path = findCachePath();
    return path;
}

const std::string& GameConfig::dataPath() {
    static const std::string path = isAndroid() ? Application::facts().dataPath : Application::streamingAssetsPath();
    return path;
}

const std::string& GameConfig::dataPathWWW() {
    static const std::string url = (isAndroid() ? "" : "file://") + Application::streamingAssetsPath();
    return url;
}

std::string GameConfig::Platform() {
    if (isAndroid()) {
        return "Android";
    }
    return isApplePlatform() ? "iPhone" : "Windows";
}

bool GameConfig::isApplePlatform() {
    return Application::platform() == RuntimePlatform::IPhonePlayer;
}

std::string GameConfig::GetLuaPath() {
    return (LocalMode ? Application::facts().dataPath : cachePath()) + "/Lua/";
}

std::string GameConfig::LuaScriprsUnzPath() {
    const bool isPerPointerSize = getConfig("luapkgsize") == "1";
    return concat("Lua/luascripts", isPerPointerSize ? toText(8 * sizeof(void*)) : "", ".unz");
}

std::string GameConfig::getRawVersion() {
    return concat(clientVersion, "-", ChannelCode, "-", IPManager::GetIP(ADDRESSFAM::IPv4).value_or(""));
}

std::string GameConfig::getRawModel() {
    return Platform() + "/" + getPhoneModel();
}

std::string GameConfig::getPhoneModel() {
    return Device::facts().model;
}

std::string GameConfig::encodeASCII(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        encoded += "%" + formatNumber(int{byte}, "X2");
    }
    return encoded;
}

std::string GameConfig::decodeASCII(std::string_view text) {
    constexpr std::size_t escapeLength = 6;
    // In UTF-16, so that two escapes can make up one character.
    const std::u16string units = toUtf16(text);
    std::u16string decoded;
    for (std::size_t at = 0; at < units.size();) {
        const std::u16string_view ahead = std::u16string_view(units).substr(at, escapeLength);
        const bool isEscape = ahead.size() == escapeLength && ahead.starts_with(u"\\u");
        decoded += isEscape ? static_cast<char16_t>(StrToInt(fromUtf16(ahead))) : ahead.front();
        at += isEscape ? escapeLength : 1;
    }
    return fromUtf16(decoded);
}

int GameConfig::StrToInt(std::string_view text) {
    const std::string prefix = toLower(text.substr(0, 2));
    const bool isHex = prefix == "0x" || prefix == "\\u";
    return parseInt(text.substr(isHex ? 2 : 0), isHex);
}

int GameConfig::parseInt(std::string_view text, bool hex) {
    const std::uint32_t base = hex ? 16 : 10;
    const bool isNegative = !hex && text.starts_with('-');
    std::uint32_t value = 0;
    for (const char& character : text.substr(isNegative ? 1 : 0)) {
        const std::uint32_t digit = tryParseHex({&character, 1}).value_or(base);
        if (digit >= base) {
            break;
        }
        value = value * base + digit;
    }
    return static_cast<int>(isNegative ? 0u - value : value);
}

}  // namespace hollin
