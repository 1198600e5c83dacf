#pragma once

#include <cstdint>
#include <string>

// Both look at a folder and all below it, follow no symbolic link, and leave what they cannot remove.

namespace hollin {

/// Removes the files that were made before that moment, and then the folders that are empty.
void removeLogsOlderThan(const std::string& folder, std::int64_t unixMicroseconds);

void keepNewestLogs(const std::string& folder, std::size_t count);

}  // namespace hollin
