#include "engine/assets/bundle.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/web/local_urls.h"

namespace hollin {
namespace {

struct Bundles {
    std::vector<std::shared_ptr<Bundle>> loaded;

    /// Templates of unloaded bundles. The scene would keep them for ever if nobody looked after them.
    std::vector<std::shared_ptr<Object>> orphans;
};

ZipArchive openFileOrPackageEntry(const std::string& path) {
    std::string package = path;
    while (!package.empty() && !fileExists(package) && !folderExists(package)) {
        package.resize(package.rfind('/') == std::string::npos ? 0 : package.rfind('/'));
    }
    if (package != path && fileExists(package)) {
        if (Bytes content = readLocalUrl("jar:file://" + package + "!" + path.substr(package.size()))) {
            return ZipArchive(std::move(content), path);
        }
    }
    return ZipArchive(path);
}

std::shared_ptr<Bundle> loadBundle(const std::string& name, const auto& open) {
    try {
        const auto bundle = std::make_shared<Bundle>(open());
        bundle->setName(name);
        processWide<Bundles>().loaded.push_back(bundle);
        return bundle;
    } catch (const IoError& error) {
        Log::error(error.what());
        return nullptr;
    }
}

}  // namespace

Bundle::Bundle(ZipArchive archive) : archive_(std::move(archive)) {
    setPaths(archive_->entryNames());
}

std::shared_ptr<Bundle> Bundle::loadFromFile(const std::string& path) {
    return loadBundle(withoutExtension(fileNameOf(path)), [&] { return openFileOrPackageEntry(path); });
}

std::shared_ptr<Bundle> Bundle::loadFromMemory(const Bytes& content, const std::string& name) {
    // Entries are read when they are wanted, by which time the caller may have reused its array.
    return loadBundle(name, [&] { return ZipArchive(content ? copyOf(content) : content, name); });
}

std::shared_ptr<AssetRequest> Bundle::loadFromFileAsync(std::string path) {
    return AssetRequest::begin([path = std::move(path)] { return loadFromFile(path); });
}

std::shared_ptr<AssetRequest> Bundle::loadFromMemoryAsync(Bytes content, std::string name) {
    return AssetRequest::begin([content, name] { return loadFromMemory(content, name); });
}

std::vector<std::shared_ptr<Bundle>> Bundle::allLoaded() {
    const auto& loaded = processWide<Bundles>().loaded;
    return {loaded.rbegin(), loaded.rend()};
}

bool Bundle::dropUnusedOrphans() {
    return std::erase_if(processWide<Bundles>().orphans, retireIfUnused) > 0;
}

std::shared_ptr<AssetRequest> Bundle::loadAsyncAs(std::string name, const TypeInfo& wanted) {
    return AssetRequest::begin([self = sharedOf(*this), name, &wanted] { return self->loadAs(name, wanted); });
}

Bytes Bundle::readFile(const std::string& path) const {
    const Bytes content = required(archive_, "the bundle").read(path);
    if (!content) {
        throw IoError("the bundle \"" + name() + "\" cannot give its entry " + excerptOf(path));
    }
    return content;
}

void Bundle::unload(bool unloadAllLoadedObjects) {
    const auto pinned = sharedOf(*this);
    if (unloadAllLoadedObjects) {
        for (const auto& asset : takeLoadedAssets()) {
            destroyNow(asset.get());
        }
    }
    destroyNow(this);
}

void Bundle::releasePayload() {
    const auto pinned = sharedOf(*this);
    Bundles& bundles = processWide<Bundles>();
    for (const auto& asset : takeLoadedAssets()) {
        if (asset->isHeldWeakly()) {
            bundles.orphans.push_back(asset);
        }
    }
    setPaths({});
    archive_.reset();
    std::erase(bundles.loaded, pinned);
}

}  // namespace hollin
