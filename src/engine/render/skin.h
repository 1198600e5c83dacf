#pragma once

#include <array>
#include <vector>

#include "base/matrix.h"

namespace hollin {

/// How the vertices of a mesh follow bones.
struct Skin {
    struct Influence {
        int bone = 0;  ///< An index of `bindPoses`.
        float weight = 0;
    };
    /// The weights of one vertex add up to 1.
    using Influences = std::array<Influence, 4>;

    /// For each bone, from the mesh's space to that of the bone at rest.
    std::vector<Matrix4> bindPoses;
    std::vector<Influences> vertices;
};

}  // namespace hollin
