#pragma once

#include <string_view>

#include "base/bytes.h"

namespace hollin {

/// A zip archive with one deflated entry, whose name is ASCII. `level` goes from 1 (fastest) to 9.
Bytes zipOneEntry(std::string_view name, ByteView content, int level);

}  // namespace hollin
