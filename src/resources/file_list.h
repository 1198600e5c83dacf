#pragma once

#include <string>
#include <vector>

namespace hollin {

/// Whether a built-in resource is of a kind that scripts load by its short name.
bool isInFileList(const std::string& file);

/// The text of "filelist" for these built-in resources: for each of such a kind, a line with its short name and a line
/// with its path, both without the extension.
std::string fileListOf(const std::vector<std::string>& files);

}  // namespace hollin
