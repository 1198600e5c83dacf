/*
 * Groups the files below a source folder into bundles, keyed by lower-case name, so that names
 * differing only in case meet in one entry and are refused.
 */
#include "pack/bundle_folder.h"

#include "base/text.h"

namespace hollin::pack {
namespace {

constexpr std::string_view folderEnding = ".bundle/";

}  // namespace

std::string BundleFolder::dependencyFile() const {
    return path + "depends.txt";
}

std::vector<BundleFolder> BundleFolder::findAll(const Source& source, const std::string& folder) {
    OrderedMap<std::string, BundleFolder> bundles;
    for (const std::string& file : source.files(folder)) {
        const std::string sourceName = concat(folder, "/", file);
        // The first ending counts: "a.bundle/b.bundle/x" belongs to the bundle "a", as its asset
        // "b.bundle/x".
        const std::size_t nameLength = file.find(folderEnding);
        if (nameLength == std::string::npos) {
            source.fail(sourceName, "the file lies in no folder NAME.bundle");
        }
        const std::string name = file.substr(0, nameLength);
        BundleFolder& bundle = bundles[toLower(name)];
        // An empty name marks an entry that the lookup above has just created, so there is nothing
        // to compare with yet.
        if (!bundle.name.empty() && bundle.name != name) {
            source.fail(sourceName, "its bundle differs only in letter case from " + bundle.name);
        }
        bundle.name = name;
        bundle.path = concat(folder, "/", name, folderEnding);
        if (sourceName == bundle.dependencyFile()) {
            bundle.dependencies = source.readLines(sourceName);
        } else {
            bundle.assets.add(sourceName.substr(bundle.path.size()), source.readAsset(sourceName));
        }
    }
    return bundles.values();
}

}  // namespace hollin::pack
