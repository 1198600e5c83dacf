#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/ordered_map.h"
#include "binding/lua_reference.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace hollin {

class AsyncOperation;
class Bundle;
class Material;
class Mesh;
class PackageFile;

/// A loaded bundle with what is needed to unload it by use or age. The manager itself unloads only by name.
struct AssetBundleSlot {
    std::string name;
    std::shared_ptr<Bundle> bundle;
    float unloadTime = 0;
    int bundleSize = 0;
    bool createFromFile = false;
    int refCount = 0;
};

/// Turns an asset's name into the asset, from the bundle that "depends.xml" names for it or from the built-in resource
/// that "filelist" names, and keeps the extracted scripts and the loaded bundles in step with the hot update.
///
/// Asset names count in any letter case. A bundle stays loaded until it is unloaded by name or its file is replaced.
class AssetBundleManager {
public:
    using AssetCallback = Callback<void(std::shared_ptr<Object>)>;

    /// `Init` has run to its end.
    static inline bool ready = false;

    /// The dependency table or the script package is there but cannot be read.
    static inline bool loadError = false;

    /// From a bundle to those it needs, or to null. Like `assetTable`, it is null until the first `LoadDepends`.
    static inline Map<std::string, Array<std::string>> dependsTable = nullptr;

    /// From a lower-cased asset name to its bundle.
    static inline Map<std::string, std::string> assetTable = nullptr;

    static inline OrderedMap<std::string, std::shared_ptr<Bundle>> loadedAssetBundles;
    static inline std::unordered_set<std::string> loadingAssetBundles;
    static inline OrderedMap<std::string, std::shared_ptr<Bundle>> builtinAssetBundles;

    /// From a lower-cased short name to the built-in resource's path, and to the short name as written.
    static inline OrderedMap<std::string, std::string> localResources;
    static inline Map<std::string, std::string> low2OriRes;

    /// The real time at which a step-by-step load began.
    static inline OrderedMap<std::string, float> asyncLoadingObjects;

    static inline bool loadingScene = false;

    /// The current scene load; null while the scene's bundle is loading.
    static inline std::shared_ptr<AsyncOperation> asyncOpt;

    // asset_bundle_tables.cpp

    /// Reads the file list, the version list and the dependency table, then extracts the scripts if they have changed.
    static Routine Init();
    static Routine LoadDepends();

    static bool IsResourceExists(const std::string& name);
    static bool IsUIResource(const std::string& name);

    /// Writes "Resources/filelist.txt" in the application's folder.
    static void GenerateFileList();

    // asset_bundle_manager.cpp

    /// A template if there is one of that name, else an asset of any kind, else null.
    static std::shared_ptr<Object> LoadResourceSync(const std::string& name);

    /// The callback is not called for a name that no table lists, nor when the bundle cannot be loaded.
    static void DoLoadResourceAsync(std::string name, AssetCallback callback);
    static Routine LoadResourceAsync(std::string name, AssetCallback callback);

    /// Both load the dependencies first. A bundle that `dependsTable` lacks is a KeyError.
    static void LoadAssetBundleSync(const std::string& name);
    static Routine LoadAssetBundle(std::string name);

    static void LoadSingleAssetBundleSync(const std::string& name);
    static Routine LoadSingleAssetBundle(std::string name);
    static std::shared_ptr<Bundle> GetLoadedAssetBundle(const std::string& name);
    static void LoadBuiltinAssetBundle(const std::string& moduleName, const std::string& fileName);
    static Routine LoadScene(std::string name);

    /// `name` is a bundle's, or that of an asset in it.
    static void UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects);
    static void UnloadAll();
    static void gc();

    /// Loads an atlas that a template takes a sprite from, and hands it to `action`.
    static void RequestAtlasCallback(const std::string& tag, const AssetCallback& action);

    /// Shows what a model costs to draw, by putting plain cubes in its place.
    static void S_ReplaceMesh(Handle<Object> object);

    /// What the cubes are made of, each made on first use. The material is their own, so that what is done to it
    /// leaves every other model as it is.
    static const std::shared_ptr<Mesh>& o_mesh();
    static const std::shared_ptr<Material>& material();
    /// The same for effects, by switching off what is animated or emits particles.
    static void S_ReplaceEffect(Handle<Object> object);

    // asset_bundle_hooks.cpp

    /// The marker "luaversion" exists only while the script folder holds the whole package of that version.
    static Routine ExtractLuaScripts(bool force);
    static Routine ExtractLuaScriptsImpl();

    /// Throws when `content` cannot serve as that file, so that it never replaces a copy that can.
    static void checkUpdatedFile(const std::string& name, const Bytes& content);

    static void OnFileBeginUpdate(const std::string& name);
    static Routine OnFileUpdated(std::string name);

    /// `OnFileUpdated` for a waiter that needs the outcome.
    static Routine applyUpdatedFile(std::string name, bool& applied);

    static bool isMapPackage(const std::string& name);

    /// Calls `function` with the package, or with nothing when there is no such file or the name would leave the
    /// folders.
    static Routine LoadPackageFile(std::string path, std::shared_ptr<PackageFile> package, LuaFunction function);

private:
    static inline std::shared_ptr<Mesh> _mesh;
    static inline std::shared_ptr<Material> _material;

    static Routine reloadDepends(bool& loaded);
    static void unloadBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
};

}  // namespace hollin
