/*
 * Finds assets by name among the paths of a source, loads them and caches them by path and kind.
 * loadAs picks the kind and the path, and loadFile answers from loaded_ or reads the file. A
 * loader may come back to loadAs through the file's references, so loadFile guards against
 * circles. Names are found only after setPaths has run.
 */
#include "engine/assets/asset_source.h"

#include "base/format.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_references.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

/// Loading recurses along the references between files.
constexpr int longestReferenceChain = 24;
// Counted across all sources, since a reference may lead from one to another.
int referenceChain = 0;

bool hasExtension(std::string_view path, std::string_view extensions) {
    const std::string extension = toLower(extensionOf(path));
    // The blank closes the match: ".jpe" is part of ".png .jpg .jpeg", but ".jpe " is not.
    return !extension.empty() && contains(concat(extensions, " "), extension + " ");
}

bool yields(const AssetKind& kind, const TypeInfo& wanted) {
    const TypeInfo* type = findType(kind.type);
    return type && type->derivesFrom(wanted);
}

std::shared_ptr<Object> readAsset(const AssetKind& kind, const AssetFile& file) {
    try {
        return kind.load(file);
    } catch (const Error& error) {
        // Each file puts its path before an error that passes through it, so one from a referenced
        // file can arrive as "a.prefab: b.mat: ...". A path already there is not repeated.
        if (contains(error.what(), file.path)) {
            throw;
        }
        throw FormatError(concat(file.path, ": ", error.what()));
    }
}

/// Every handle shares its target's lifetime flag, which the object itself and the copy made here also hold.
bool isReferredTo(const Object& object, long owners) {
    return object.weak_from_this().use_count() > owners || object.lifetime().use_count() > 2;
}

// Someone may hold a single component or child without holding the root, and the whole template
// has to stay for them.
bool hasPartInUse(const SceneObject& object) {
    const auto componentInUse = [](const auto& component) { return isReferredTo(*component, 1); };
    const auto childInUse = [](const auto& child) { return isReferredTo(*child, 1) || hasPartInUse(*child); };
    return std::ranges::any_of(object.components(), componentInUse) ||
           std::ranges::any_of(object.children(), childInUse);
}

}  // namespace

bool retireIfUnused(const std::shared_ptr<Object>& asset) {
    if (!isPresent(asset)) {
        return true;
    }
    auto* root = dynamic_cast<SceneObject*>(asset.get());
    if (!root) {
        return !isReferredTo(*asset, 1);
    }
    if (!root->isTemplate() || isReferredTo(*root, 2) || hasPartInUse(*root)) {
        return false;
    }
    destroyNow(root);
    return true;
}

void AssetSource::setPaths(std::vector<std::string> paths) {
    paths_ = std::move(paths);
    filesByName_.clear();
    // Whole paths go in first, so that "a" means "a.png" rather than "old/a.png".
    for (const bool wholePath : {true, false}) {
        for (std::size_t file = 0; file < paths_.size(); ++file) {
            const std::string name = toLower(wholePath ? paths_[file] : fileNameOf(paths_[file]));
            // For "old/a.png" and "a.png", the name "a" lists the files 1, 0 and 1. The repeat
            // does no harm, as findFile takes the first that fits.
            filesByName_[name].push_back(file);
            filesByName_[withoutExtension(name)].push_back(file);
        }
    }
}

bool AssetSource::contains(std::string_view name) const {
    return filesByName_.contains(toLower(name));
}

std::optional<std::string> AssetSource::findFile(std::string_view name, std::string_view extensions) const {
    if (const auto found = filesByName_.find(toLower(name)); found != filesByName_.end()) {
        for (const std::size_t file : found->second) {
            if (hasExtension(paths_[file], extensions)) {
                return paths_[file];
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<Object> AssetSource::loadAs(std::string_view name, const TypeInfo& wanted) {
    for (const AssetKind& kind : assetKinds()) {
        // The order of kinds goes before the order of paths, and a load that fails throws rather
        // than trying the next kind.
        if (const auto path = yields(kind, wanted) ? findFile(name, kind.extensions) : std::nullopt) {
            return loadFile({*path, &kind});
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Object>> AssetSource::loadAllAs(const TypeInfo& wanted, std::string_view folder) {
    // The slash keeps "ui" from taking in "uikit/a.png".
    const std::string prefix = folder.empty() || folder.ends_with('/') ? toLower(folder) : toLower(folder) + "/";
    std::vector<std::shared_ptr<Object>> assets;
    for (const std::string& path : std::vector(paths_)) {
        const auto asset = toLower(path).starts_with(prefix) ? loadAs(path, wanted) : nullptr;
        // Paths that differ only in case lead to the same file, whose asset is listed once.
        if (asset && std::ranges::find(assets, asset) == assets.end()) {
            assets.push_back(asset);
        }
    }
    return assets;
}

std::shared_ptr<Object> AssetSource::loadFile(const Key& key) {
    // An asset destroyed since it was loaded is read anew and replaces its entry.
    if (const auto found = loaded_.find(key); found != loaded_.end() && isPresent(found->second)) {
        return found->second;
    }
    const auto& [path, kind] = key;
    // The key holds the kind too, so loading one file as a second kind meanwhile does not count as
    // a circle.
    if (loading_.contains(key) || referenceChain >= longestReferenceChain) {
        throw FormatError(path + ": its references form a circle or too long a chain");
    }
    loading_.insert(key);
    ++referenceChain;
    // Runs on a throw too; otherwise a file that failed once would look like a circle in every
    // later try.
    const ScopeExit leave([&] {
        loading_.erase(key);
        --referenceChain;
    });

    const std::shared_ptr<Object> asset = readAsset(*kind, {*this, path, readFile(path), referencesFrom(*this)});
    if (required(asset, path).name().empty()) {
        asset->setName(withoutExtension(fileNameOf(path)));
    }
    return loaded_[key] = asset;
}

// Dropping one asset may free those it referred to, so after true a further call may find more.
bool AssetSource::dropUnusedAssets() {
    return std::erase_if(loaded_, [](const auto& entry) { return retireIfUnused(entry.second); }) > 0;
}

std::vector<std::shared_ptr<Object>> AssetSource::takeLoadedAssets() {
    std::vector<std::shared_ptr<Object>> assets;
    // The exchange empties the cache and hands its ownership to the caller, so a later load reads
    // the files again.
    for (auto& [key, asset] : std::exchange(loaded_, {})) {
        assets.push_back(std::move(asset));
    }
    return assets;
}

}  // namespace hollin
