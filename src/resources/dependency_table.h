#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ordered_map.h"

namespace hollin {

/// What "depends.xml" holds.
struct DependencyTable {
    /// Throws when the data is malformed.
    static DependencyTable parse(const Bytes& data);

    Map<std::string, Array<std::string>> dependenciesOfBundle;
    Map<std::string, std::string> bundleOfAsset;  ///< By the asset's lower-cased name.
};

}  // namespace hollin
