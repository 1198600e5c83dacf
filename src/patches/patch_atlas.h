#pragma once

#include <string>
#include <unordered_set>

namespace hollin {

/// The sprite-atlas patches.
class PatchAtlas {
public:
    /// Every patch name that was asked for in this run. Such a bundle is fetched on demand when no version table has
    /// it.
    static inline std::unordered_set<std::string> patches;
};

}  // namespace hollin
