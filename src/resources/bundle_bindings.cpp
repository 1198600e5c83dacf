/*
 * Publishes AssetBundleManager to scripts: four static values as properties, and its static
 * operations as functions. Everything is registered in one chain on the registry that
 * describeResources passes in, and the text after each name lists the parameters in the order in
 * which a script gives them.
 */
#include "binding/registry.h"
#include "data/package_file.h"
#include "engine/assets/bundle.h"
#include "resources/asset_bundle_manager.h"

namespace hollin {

// Has external linkage because describeResources declares and calls it from another source; the
// signature must match that declaration.
void describeBundleManager(Registry& registry) {
    using Manager = AssetBundleManager;
    // No entry has a `.defaults`, unlike several of ResourceManager's. OnFileBeginUpdate is not
    // for scripts alone: FileStep::write calls the same function before it replaces a file, so a
    // change to it affects both routes.
    registry.statics<Manager>("AssetBundleManager")
        .staticProperty<&Manager::ready>("ready")
        .staticProperty<&Manager::loadingScene>("loadingScene")
        .staticProperty<&Manager::asyncOpt>("asyncOpt")
        .staticProperty<&Manager::low2OriRes>("low2OriRes")
        .function<&Manager::Init>("Init")
        .function<&Manager::LoadDepends>("LoadDepends")
        .function<&Manager::LoadResourceSync>("LoadResourceSync", "name")
        .function<&Manager::DoLoadResourceAsync>("DoLoadResourceAsync", "name, callback(asset)")
        .function<&Manager::LoadResourceAsync>("LoadResourceAsync", "name, callback(asset)")
        .function<&Manager::LoadAssetBundleSync>("LoadAssetBundleSync", "name")
        .function<&Manager::LoadAssetBundle>("LoadAssetBundle", "name")
        .function<&Manager::GetLoadedAssetBundle>("GetLoadedAssetBundle", "name")
        .function<&Manager::IsResourceExists>("IsResourceExists", "name")
        .function<&Manager::IsUIResource>("IsUIResource", "name")
        .function<&Manager::LoadScene>("LoadScene", "name")
        .function<&Manager::UnloadAssetBundle>("UnloadAssetBundle", "name, unloadAllLoadedObjects")
        .function<&Manager::UnloadAll>("UnloadAll")
        .function<&Manager::gc>("gc")
        .function<&Manager::LoadBuiltinAssetBundle>("LoadBuiltinAssetBundle", "moduleName, fileName")
        .function<&Manager::GenerateFileList>("GenerateFileList")
        .function<&Manager::S_ReplaceMesh>("S_ReplaceMesh", "object")
        .function<&Manager::S_ReplaceEffect>("S_ReplaceEffect", "object")
        .function<&Manager::OnFileBeginUpdate>("OnFileBeginUpdate", "name")
        .function<&Manager::OnFileUpdated>("OnFileUpdated", "name")
        .function<&Manager::LoadPackageFile>("LoadPackageFile", "path, package, function");
}

}  // namespace hollin
