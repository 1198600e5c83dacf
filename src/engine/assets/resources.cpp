#include "engine/assets/resources.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "engine/assets/built_in_folder.h"
#include "engine/assets/bundle.h"
#include "engine/host/application.h"

namespace hollin {
namespace {

constexpr std::string_view gameFolder = "Resources/";

class BuiltInSource final : public AssetSource {
public:
    BuiltInSource() { scan(); }

    void scan() {
        takeLoadedAssets();
        folders_.clear();
        package_.reset();
        std::vector<std::string> paths;
        const std::string& app = Application::facts().dataPath;
        if (fileExists(app)) {
            addPackage(app, paths);
        } else {
            addFolder(joinPath(app, gameFolder), paths);
        }
        addFolder(builtInAssetsFolder(), paths);
        setPaths(std::move(paths));
    }

    Bytes readFile(const std::string& path) const override {
        const std::optional<std::string>& folder = folders_.at(path);
        return folder ? hollin::readFile(joinPath(*folder, path)) : package_->read(std::string(gameFolder) + path);
    }

private:
    void addPackage(const std::string& file, std::vector<std::string>& paths) {
        for (const std::string& entry : package_.emplace(file).entryNames()) {
            if (entry.starts_with(gameFolder)) {
                folders_.emplace(paths.emplace_back(entry.substr(gameFolder.size())), std::nullopt);
            }
        }
    }

    void addFolder(const std::string& folder, std::vector<std::string>& paths) {
        for (const std::string& path : listFiles(folder, Depth::Recursive)) {
            if (folders_.emplace(path, folder).second) {
                paths.push_back(path);
            }
        }
    }

    /// Where each file lies; none for one in the package.
    std::unordered_map<std::string, std::optional<std::string>> folders_;
    std::optional<ZipArchive> package_;
};

}  // namespace

AssetSource& Resources::source() {
    return processWide<BuiltInSource>();
}

std::shared_ptr<AssetRequest> Resources::loadAsyncAs(std::string name, const TypeInfo& wanted) {
    return AssetRequest::begin([name = std::move(name), &wanted] { return source().loadAs(name, wanted); });
}

void Resources::rescan() {
    processWide<BuiltInSource>().scan();
}

void Resources::unloadUnusedAssets() {
    // What one round frees may have been the last to refer to something else.
    for (bool freed = true; freed;) {
        freed = Bundle::dropUnusedOrphans();
        freed |= source().dropUnusedAssets();
        for (const auto& bundle : Bundle::allLoaded()) {
            freed |= bundle->dropUnusedAssets();
        }
    }
}

}  // namespace hollin
