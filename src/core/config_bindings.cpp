#include "binding/registry.h"
#include "core/game_config.h"

namespace hollin {
namespace {

template <std::string& (*setting)()>
void assign(std::string value) {
    setting() = std::move(value);
}

void describeSettings(ClassBuilder<GameConfig> type) {
    type.staticProperty<&GameConfig::clientFilesName>("clientFilesName")
        .staticProperty<&GameConfig::versionsFileName>("versionsFileName")
        .staticProperty<&GameConfig::config>("config")
        .staticProperty<&GameConfig::scriptTexts>("scriptTexts")
        .staticProperty<&GameConfig::translationTable>("translationTable")
        .staticProperty<&GameConfig::DebugMode>("DebugMode")
        .staticProperty<&GameConfig::LocalMode>("LocalMode")
        .staticProperty<&GameConfig::isMiniGame>("isMiniGame")
        .staticProperty<&GameConfig::Accountlogin>("Accountlogin")
        .staticProperty<&GameConfig::Weixinlogin>("Weixinlogin")
        .staticProperty<&GameConfig::sdk_wx>("sdk_wx")
        .staticProperty<&GameConfig::sdk_umeng>("sdk_umeng")
        .staticProperty<&GameConfig::sdk_bugly>("sdk_bugly")
        .staticProperty<&GameConfig::isUseXiGuSDK>("isUseXiGuSDK")
        .staticProperty<&GameConfig::canInputChannel>("canInputChannel")
        .staticProperty<&GameConfig::yunyingSDKType>("yunyingSDKType")
        .staticProperty<&GameConfig::Language>("Language")
        .staticProperty<&GameConfig::productName>("productName")
        .staticProperty<&GameConfig::dispatch>("dispatch")
        .staticProperty<&GameConfig::PlatformID>("PlatformID")
        .staticProperty<&GameConfig::ProjName>("ProjName")
        .staticProperty<&GameConfig::slogon>("slogon")
        .staticProperty<&GameConfig::channelNumber>("channelNumber")
        .staticProperty<&GameConfig::ChannelCode>("ChannelCode")
        .staticProperty<&GameConfig::juliangSdk_appid>("juliangSdk_appid")
        .staticProperty<&GameConfig::clientVersion>("clientVersion")
        .staticProperty<&GameConfig::gameVersion>("gameVersion")
        .staticProperty<&GameConfig::LoginMode>("LoginMode")
        .staticProperty<&GameConfig::openId>("openId")
        .staticProperty<&GameConfig::userTocken>("userTocken")
        .staticProperty<&GameConfig::userId>("userId")
        .staticProperty<&GameConfig::gateserver>("gateserver")
        .staticProperty<&GameConfig::baseUrl>("baseUrl")
        .staticProperty<&GameConfig::apiVersion>("apiVersion")
        .staticProperty<&GameConfig::isUseNavMesh>("isUseNavMesh")
        .staticProperty<&GameConfig::juliangChannel>("juliangChannel")
        .staticProperty<&GameConfig::canInputChannel>("CanInputChannel")
        .staticProperty<&GameConfig::productName>("ProductName")
        .staticProperty<&GameConfig::channelNumber>("ChannelNumber")
        .staticProperty<&GameConfig::catrack, &assign<&GameConfig::catrack>>("catrack")
        .staticProperty<&GameConfig::MapDataPath, &assign<&GameConfig::MapDataPath>>("MapDataPath")
        .staticProperty<&GameConfig::ServerDataPath, &assign<&GameConfig::ServerDataPath>>("ServerDataPath")
        .staticProperty<&GameConfig::cachePath>("cachePath")
        .staticProperty<&GameConfig::dataPath>("dataPath")
        .staticProperty<&GameConfig::dataPathWWW>("dataPathWWW")
        .staticProperty<&GameConfig::Platform>("Platform")
        .staticProperty<&GameConfig::LuaScriprsUnzPath>("LuaScriprsUnzPath");
}

void describeOperations(ClassBuilder<GameConfig> type) {
    type.function<&GameConfig::loadConfig>("loadConfig")
        .function<&GameConfig::LoadProtocol>("LoadProtocol")
        .function<&GameConfig::LoadUIEditorConfig>("LoadUIEditorConfig")
        .function<&GameConfig::SetResolution>("SetResolution")
        .function<&GameConfig::getConfig>("getConfig", "key")
        .function<&GameConfig::setConfig>("setConfig", "key, value")
        .function<&GameConfig::getScriptText>("getScriptText", "key")
        .function<&GameConfig::setScriptText>("setScriptText", "key, value")
        .function<&GameConfig::translate>("translate", "text")
        .function<&GameConfig::isApplePlatform>("isApplePlatform")
        .function<&GameConfig::GetLuaPath>("GetLuaPath")
        .function<&GameConfig::getRawVersion>("getRawVersion")
        .function<&GameConfig::getRawModel>("getRawModel")
        .function<&GameConfig::getPhoneModel>("getPhoneModel")
        .function<&GameConfig::getChannelCode>("getChannelCode")
        .function<&GameConfig::encodeASCII>("encodeASCII", "text")
        .function<&GameConfig::decodeASCII>("decodeASCII", "text")
        .function<&GameConfig::StrToInt>("StrToInt", "text")
        .function<&GameConfig::parseInt>("parseInt", "text, hex");
}

}  // namespace

void describeGameConfig(Registry& registry) {
    const ClassBuilder<GameConfig> type = registry.statics<GameConfig>("GameConfig");
    describeSettings(type);
    describeOperations(type);
}

}  // namespace hollin
