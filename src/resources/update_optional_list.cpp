#include "base/text.h"
#include "core/event_code.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "data/byte_stream.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/resource_manager.h"
#include "resources/served_data.h"
#include "resources/t_web_request.h"

namespace hollin {

void AssetBundleUpdator::doRequestOptionalDesc(const std::string&, std::string prefix) {
    ResourceManager::LoadOptResVersion();
    GameMain::instance->startRoutine(requestOptionalDesc(prefix));
}

Routine AssetBundleUpdator::requestOptionalDesc(std::string prefix) {
    std::string error;
    co_await fetchOptionalList(prefix, error);
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_REQUEST_OPT_DESC, error});
}

Routine AssetBundleUpdator::fetchOptionalList(std::string prefix, std::string& error) {
    const std::string path = GameConfig::Platform() + "/optionalres/__md5.unz";
    const std::vector<std::string> urls = {optUrl_1 + path, optUrl_2 + path};
    const BodyCheck registerList = [&prefix](const Bytes& body) { handleOptionalsData(prefix, body); };
    TWebRequest result;
    co_await TWebRequest::GetBytesAsync(urls, 0, false, result, registerList);
    error = result.error;
}

void AssetBundleUpdator::handleOptionalsData(const std::string& prefix, const Bytes& data) {
    ByteStream stream(unwrapped(data, "the list of optional resources"));
    VersionTable listed;
    readVersionPairs(stream, listed);
    for (const auto& [name, md5] : listed) {
        requireSafeName(name);
    }
    auto& bundleOfAsset = *AssetBundleManager::assetTable;
    auto& dependenciesOfBundle = *AssetBundleManager::dependsTable;
    AssetFileManager::optionalsTable.clear();
    for (const auto& [name, md5] : listed) {
        const std::string bundle = prefix + name;
        AssetFileManager::optionalsTable.set(bundle + ".unz", md5);
        bundleOfAsset.set(toLower(name), bundle);
        dependenciesOfBundle.set(bundle, nullptr);
    }
    hasOptionalList_ = true;
}

}  // namespace hollin
