#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/version_record.h"

// The lists and version records that are text: a line for each entry, with "|" between its fields.

namespace hollin {

/// The fields of each line that is not empty. Every "\r" is dropped.
std::vector<Array<std::string>> fieldsOfLines(std::string_view text);

/// Replaces `table` by the "name|md5" lines of the file, when it exists. A malformed or repeated line is logged and
/// ends the reading.
void loadTextRecord(const std::string& path, VersionTable& table);

void saveTextRecord(const std::string& path, const VersionTable& table);

}  // namespace hollin
