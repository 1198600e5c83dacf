#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/bytes.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace hollin {

struct AssetKind;

/// A set of files that load as assets: a bundle, or the built-in resources.
///
/// An asset goes by its path or by its file name alone, with or without the extension, in any letter case. It is loaded
/// once and then shared. A template comes as a `SceneObject`, which the scene owns: test it with `isPresent`.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Null when there is no such asset of that class. A damaged file throws an error that names it.
    template <class T = Object>
    std::shared_ptr<T> load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(loadAs(name, describedType(typeid(T))));
    }

    std::shared_ptr<Object> loadAs(std::string_view name, const TypeInfo& wanted);

    /// Every asset of that class in `folder` and below it.
    template <class T = Object>
    std::vector<std::shared_ptr<T>> loadAll(std::string_view folder = {}) {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& asset : loadAllAs(describedType(typeid(T)), folder)) {
            assets.push_back(std::dynamic_pointer_cast<T>(asset));
        }
        return assets;
    }

    std::vector<std::shared_ptr<Object>> loadAllAs(const TypeInfo& wanted, std::string_view folder = {});

    bool contains(std::string_view name) const;
    const std::vector<std::string>& paths() const { return paths_; }

    /// The path of the file of that name which has one of the blank-separated `extensions`.
    std::optional<std::string> findFile(std::string_view name, std::string_view extensions) const;
    virtual Bytes readFile(const std::string& path) const = 0;

    /// Lets go of the loaded assets that nothing else refers to, and says whether there were any.
    bool dropUnusedAssets();

protected:
    /// Of two files that go by one name, the earlier is meant.
    void setPaths(std::vector<std::string> paths);

    /// Forgets the loaded assets, and gives them.
    std::vector<std::shared_ptr<Object>> takeLoadedAssets();

private:
    using Key = std::pair<std::string, const AssetKind*>;

    std::shared_ptr<Object> loadFile(const Key& key);

    std::vector<std::string> paths_;
    std::unordered_map<std::string, std::vector<std::size_t>> filesByName_;
    std::map<Key, std::shared_ptr<Object>> loaded_;
    std::set<Key> loading_;
};

/// Destroys a loaded template when no handle refers to any part of it. True when the caller, who holds the one
/// reference that does not count, can let go of `asset`.
bool retireIfUnused(const std::shared_ptr<Object>& asset);

}  // namespace hollin
