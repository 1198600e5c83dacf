#pragma once

#include <span>
#include <string_view>

#include "base/bytes.h"

namespace hollin {

/// Reads bytes from outside as the client does, and uses what it has read.
struct FuzzTarget {
    std::string_view name;  ///< Also that of its folder in the corpus.
    void (*read)(const Bytes& input);

    /// An `Error` is a sound refusal; any other exception is a fault, and escapes.
    void run(ByteView input) const;
};

std::span<const FuzzTarget> fuzzTargets();

}  // namespace hollin
