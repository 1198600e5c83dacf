#pragma once

#include "engine/assets/asset_source.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/zip_archive.h"

namespace hollin {

/// A zip file of assets. It stays loaded, and answers the references of other files, until it is unloaded; after that
/// it reads as absent and holds nothing.
class Bundle final : public Asset, public AssetSource {
public:
    /// `path` names a file, or runs on into a zip package: "game.apk/assets/ui.unz". Both log an error that names the
    /// bundle and give null when it cannot be read.
    static std::shared_ptr<Bundle> loadFromFile(const std::string& path);
    static std::shared_ptr<Bundle> loadFromMemory(const Bytes& content, const std::string& name = "bundle in memory");

    static std::shared_ptr<AssetRequest> loadFromFileAsync(std::string path);
    static std::shared_ptr<AssetRequest> loadFromMemoryAsync(Bytes content, std::string name = "bundle in memory");

    /// The latest first.
    static std::vector<std::shared_ptr<Bundle>> allLoaded();

    /// Destroys the templates that outlived their bundles and that nothing refers to; says whether there were any.
    static bool dropUnusedOrphans();

    explicit Bundle(ZipArchive archive);

    template <class T = Object>
    std::shared_ptr<AssetRequest> loadAsync(std::string name) {
        return loadAsyncAs(std::move(name), describedType(typeid(T)));
    }

    std::shared_ptr<AssetRequest> loadAsyncAs(std::string name, const TypeInfo& wanted);

    /// Copies of its templates stay in the scene either way, but lose the assets that are destroyed.
    void unload(bool unloadAllLoadedObjects);

    Bytes readFile(const std::string& path) const override;

private:
    void releasePayload() override;

    std::optional<ZipArchive> archive_;
};

}  // namespace hollin
