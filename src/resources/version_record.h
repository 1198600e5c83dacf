#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ordered_map.h"

// The lists that say which copy of each file is stored or served: a 32-bit count, then a name and an MD5 text each.

namespace hollin {

class ByteStream;

using VersionTable = OrderedMap<std::string, std::string>;

/// Adds the pairs to `table`, a later one replacing an earlier. When the data ends early, those read so far stay.
void readVersionPairs(ByteStream& stream, VersionTable& table);

/// The bytes of such a list, behind `header`.
Bytes encodeVersionPairs(const VersionTable& table, std::string_view header = {});

/// Whether `table` holds exactly this MD5 text for the name.
bool holdsVersion(const VersionTable& table, const std::string& name, const std::string& md5);

}  // namespace hollin
