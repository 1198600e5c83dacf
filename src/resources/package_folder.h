#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "engine/scene/routine.h"

// Package files whose items are unpacked into a folder: the scripts and the map files.

namespace hollin {

class PackageFile;

/// Throws when the package is malformed, or an item's name would lead out of its folder.
std::shared_ptr<PackageFile> parsePackage(const Bytes& data);

/// Makes `folder`, which ends in "/", hold just the items, giving up a frame after every tenth. `rebuilt` turns true
/// once all of them are on the disk.
Routine rebuildFolder(std::string folder, std::shared_ptr<PackageFile> package, bool& rebuilt);

}  // namespace hollin
