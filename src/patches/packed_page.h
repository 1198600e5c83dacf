#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/render/picture.h"

namespace hollin {

/// Pictures that were put together into one, in memory.
struct PackedPage {
    static constexpr int usualSize = 2048;

    /// Fills pages in the order given, and cuts each down to what it holds. A picture that is larger than a page is an
    /// ArgumentError.
    static std::vector<PackedPage> pack(const OrderedMap<std::string, Picture>& pictures, int size = usualSize);

    Picture picture;
    OrderedMap<std::string, PixelRect> blocks;
};

}  // namespace hollin
