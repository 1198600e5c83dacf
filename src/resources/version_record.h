#pragma once

#include <string>
#include <unordered_set>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/ordered_map.h"

// The lists that say which copy of each file is stored or served: a 32-bit count, then a name and an MD5 text each.

namespace hollin {

class ByteStream;

using VersionTable = OrderedMap<std::string, std::string>;

/// Adds the pairs to `table`, a later one replacing an earlier. When the data ends early, those read so far stay.
void readVersionPairs(ByteStream& stream, VersionTable& table);

/// The bytes of such a list, behind `header`, without the entries of the `omitted` names.
Bytes encodeVersionPairs(const VersionTable& table, std::string_view header = {},
                         const std::unordered_set<std::string>& omitted = {});

/// Whether `table` holds exactly this MD5 text for the name.
bool holdsVersion(const VersionTable& table, const std::string& name, const std::string& md5);

/// Takes the name's entry out of `table` and stores the table with `save`, before the file that the entry vouches for
/// is replaced: a kill in between then leaves the file unlisted, to be fetched again, and never listed with the digest
/// of the bytes that it replaced. False, with the entry back and the error logged, when the table could not be stored;
/// the file must then stay as it is. A name without an entry needs no save.
bool unlistBeforeReplacing(VersionTable& table, const std::string& name, const Action& save);

}  // namespace hollin
