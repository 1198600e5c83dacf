#pragma once

#include <string_view>

namespace hollin {

/// The 32 layers that cameras and ray casts select by mask.
class Layers {
public:
    static constexpr int count = 32;
    static constexpr int ui = 5;

    /// -1 for an unknown name.
    static int indexOf(std::string_view name);

    /// Empty for an unnamed layer and for a number out of range.
    static std::string_view nameOf(int layer);

    /// The bit of a layer number, taken modulo 32.
    static constexpr int maskOf(int layer) { return static_cast<int>(1u << (layer & 31)); }
};

}  // namespace hollin
