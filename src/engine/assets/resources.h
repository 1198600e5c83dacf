#pragma once

#include "engine/assets/asset_source.h"
#include "engine/assets/async_operation.h"

namespace hollin {

/// The built-in resources: the loose files of the game's "Resources" folder, and behind them the client's own assets.
class Resources {
public:
    static AssetSource& source();

    /// Null when there is none. A damaged file throws an error that names it.
    template <class T = Object>
    static std::shared_ptr<T> load(std::string_view name) {
        return source().load<T>(name);
    }

    template <class T = Object>
    static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
        return source().loadAll<T>(folder);
    }

    template <class T = Object>
    static std::shared_ptr<AssetRequest> loadAsync(std::string name) {
        return loadAsyncAs(std::move(name), describedType(typeid(T)));
    }

    static std::shared_ptr<AssetRequest> loadAsyncAs(std::string name, const TypeInfo& wanted);

    /// The folders are listed on first use. This lists them again and forgets what was loaded from them.
    static void rescan();

    /// Frees what was loaded, from here or from bundles, and is no longer referred to.
    static void unloadUnusedAssets();
};

}  // namespace hollin
