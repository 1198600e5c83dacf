#pragma once

#include <string>

namespace hollin {

/// The client's own "assets" folder: the nearest one beside the executable or above it, whatever the working
/// directory. Throws an IoError when there is none.
const std::string& builtInAssetsFolder();

}  // namespace hollin
