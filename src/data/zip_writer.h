#pragma once

#include <string_view>

#include "base/bytes.h"

namespace hollin {

struct ZipEntry {
    std::string_view name;
    ByteView content;
};

/// A zip archive of deflated entries, the same whenever it is made. `level` goes from 1 (fastest) to 9.
Bytes zipEntries(std::span<const ZipEntry> entries, int level);
Bytes zipOneEntry(std::string_view name, ByteView content, int level);

}  // namespace hollin
