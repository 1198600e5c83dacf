#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/sequences.h"

namespace hollin {

/// The one byte array: nullable, shared, of fixed length.
using Bytes = Array<std::uint8_t>;

/// Bytes that a function only reads. `Bytes` and vectors convert to it.
using ByteView = std::span<const std::uint8_t>;

inline ByteView viewOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The same memory as a text, not checked for valid UTF-8.
inline std::string_view textOf(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes copyOf(ByteView bytes) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

inline Bytes bytesOf(std::string_view text) {
    return copyOf(viewOf(text));
}

}  // namespace hollin
