/*
 * Unpacks a package into a folder of its own. `parsePackage` checks the item names before any file
 * is touched, and `rebuildFolder` then clears the folder, writes the items over several frames and
 * flushes the folders before it reports success.
 */
#include "resources/package_folder.h"

#include "base/files.h"
#include "data/package_file.h"
#include "engine/host/log.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

constexpr int itemsPerFrame = 10;

/// A file's own folder is flushed with it, but not the names of the folders that were made on the way.
void syncTree(const std::string& folder) {
    for (const std::string& inner : listFolders(folder, Depth::Recursive)) {
        syncFolder(folder + inner);
    }
    syncFolder(folder);
    // Flushes the parent too, which holds the folder's own name: "data/map/" becomes
    // "data/map/..", that is "data". This needs the "/" at the end.
    syncFolder(folder + "..");
}

}  // namespace

std::shared_ptr<PackageFile> parsePackage(const Bytes& data) {
    const auto package = std::make_shared<PackageFile>();
    package->Load(data);
    for (const auto& item : package->GetFiles()) {
        requireSafeName(item->name);
    }
    return package;
}

Routine rebuildFolder(std::string folder, std::shared_ptr<PackageFile> package, bool& rebuilt) {
    if (folderExists(folder)) {
        runGuarded([&] { removeTree(folder); });
        co_await nextFrame();
    }
    makeFolders(folder);
    for (int index = 0; index < package->GetFileCount(); ++index) {
        const auto item = package->GetFile(index);
        replaceFile(folder + item->name, item->data);
        // Spreads the writing over frames: 25 items give up a frame after the indexes 0, 10 and
        // 20.
        if (index % itemsPerFrame == 0) {
            co_await nextFrame();
        }
    }
    syncTree(folder);
    // Stays the last step, so that an error on the way leaves the caller's flag unchanged.
    rebuilt = true;
}

}  // namespace hollin
