#include "binding/registry.h"
#include "data/package_file.h"
#include "engine/assets/bundle.h"
#include "resources/asset_bundle_manager.h"

namespace hollin {

void describeBundleManager(Registry& registry) {
    using Manager = AssetBundleManager;
    registry.statics<Manager>("AssetBundleManager")
        .staticProperty<&Manager::ready>("ready")
        .staticProperty<&Manager::loadingScene>("loadingScene")
        .staticProperty<&Manager::asyncOpt>("asyncOpt")
        .staticProperty<&Manager::low2OriRes>("low2OriRes")
        .function<&Manager::Init>("Init")
        .function<&Manager::LoadDepends>("LoadDepends")
        .function<&Manager::LoadResourceSync>("LoadResourceSync")
        .function<&Manager::DoLoadResourceAsync>("DoLoadResourceAsync")
        .function<&Manager::LoadResourceAsync>("LoadResourceAsync")
        .function<&Manager::LoadAssetBundleSync>("LoadAssetBundleSync")
        .function<&Manager::LoadAssetBundle>("LoadAssetBundle")
        .function<&Manager::GetLoadedAssetBundle>("GetLoadedAssetBundle")
        .function<&Manager::IsResourceExists>("IsResourceExists")
        .function<&Manager::IsUIResource>("IsUIResource")
        .function<&Manager::LoadScene>("LoadScene")
        .function<&Manager::UnloadAssetBundle>("UnloadAssetBundle")
        .function<&Manager::UnloadAll>("UnloadAll")
        .function<&Manager::gc>("gc")
        .function<&Manager::LoadBuiltinAssetBundle>("LoadBuiltinAssetBundle")
        .function<&Manager::GenerateFileList>("GenerateFileList")
        .function<&Manager::S_ReplaceMesh>("S_ReplaceMesh")
        .function<&Manager::S_ReplaceEffect>("S_ReplaceEffect")
        .function<&Manager::OnFileBeginUpdate>("OnFileBeginUpdate")
        .function<&Manager::OnFileUpdated>("OnFileUpdated")
        .function<&Manager::LoadPackageFile>("LoadPackageFile");
}

}  // namespace hollin
