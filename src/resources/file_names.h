#pragma once

#include <string_view>

namespace hollin {

/// Whether a file name from the scripts, which often comes from a server, may be joined to the application's or the
/// cache folder. One that may not is logged, and the caller answers as for a missing file.
bool acceptsFileName(std::string_view name);

/// Logs a name that a caller refuses to join to its folder.
void refuseFileName(std::string_view name);

}  // namespace hollin
