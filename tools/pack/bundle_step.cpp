#include <set>

#include "base/paths.h"
#include "base/text.h"
#include "data/byte_stream.h"
#include "pack/bundle_folder.h"
#include "pack/steps.h"
#include "resources/asset_file_manager.h"

namespace hollin::pack {
namespace {

using Bundles = std::vector<BundleFolder>;

/// The client loads the bundles that are listed for one, and not theirs in turn, so each list is the whole closure.
class Closure {
public:
    Closure(const Source& source, const Bundles& bundles, const BundleFolder& root)
        : source_(source), bundles_(bundles), seen_{root.name} {
        visit(root);
    }

    /// Each comes after those it needs.
    std::vector<std::string> names;

private:
    void visit(const BundleFolder& bundle) {
        for (const std::string& name : bundle.dependencies) {
            const auto needed = std::ranges::find(bundles_, name, &BundleFolder::name);
            if (needed == bundles_.end()) {
                source_.fail(bundle.dependencyFile(), "there is no bundle " + name);
            }
            if (seen_.insert(name).second) {
                visit(*needed);
                names.push_back(name);
            }
        }
    }

    const Source& source_;
    const Bundles& bundles_;
    std::set<std::string> seen_;
};

/// Every asset goes by its path, and also by its file name unless that could mean another.
OrderedMap<std::string, std::string> bundleOfEachAsset(const Source& source, const Bundles& bundles) {
    OrderedMap<std::string, std::string> table;
    OrderedMap<std::string, std::set<std::string>> pathsOfShortName;
    for (const BundleFolder& bundle : bundles) {
        for (const auto& [file, content] : bundle.assets) {
            const std::string path = toLower(withoutExtension(file));
            if (!table.tryAdd(path, bundle.name) && table.at(path) != bundle.name) {
                source.fail(bundle.path + file, "an asset of this name is also in the bundle " + table.at(path));
            }
            pathsOfShortName[fileNameOf(path)].insert(path);
        }
    }
    for (const auto& [name, paths] : pathsOfShortName) {
        if (paths.size() == 1) {
            table.tryAdd(name, table.at(*paths.begin()));
        }
    }
    return table;
}

Bytes dependencyTableOf(const Source& source, const Bundles& bundles) {
    ByteStream table;
    table.append(viewOf("BIND"));
    table.writeInt(static_cast<int>(bundles.size()));
    for (const BundleFolder& bundle : bundles) {
        const Closure closure(source, bundles, bundle);
        table.writeString(bundle.name);
        table.writeInt(static_cast<int>(closure.names.size()));
        for (const std::string& name : closure.names) {
            table.writeString(name);
        }
    }
    table.append(encodeVersionPairs(bundleOfEachAsset(source, bundles)));
    return table.toArray();
}

}  // namespace

void packBundles(const Source& source, Release& release) {
    const Bundles bundles = BundleFolder::findAll(source, "bundles");
    for (const BundleFolder& bundle : bundles) {
        release.shipAndServe(bundle.name + ".unz", zipped(bundle.assets));
    }
    // Even an empty table is served: a client keeps a file that the server merely stops listing.
    release.shipAndServe(AssetFileManager::DEPENDS_CONFIG, compressed(dependencyTableOf(source, bundles)));
}

}  // namespace hollin::pack
