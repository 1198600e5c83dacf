#pragma once

#include <string>
#include <vector>

namespace hollin {

/// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Writes a zip file, such as a bundle or a package, and gives `path` back.
std::string writeZip(const std::string& path, const ZipEntries& entries);

}  // namespace hollin
