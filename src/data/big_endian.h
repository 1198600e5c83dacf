#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "base/bytes.h"

// Every number in the client's files and frames has its high byte first, floats included.

namespace hollin {

/// The `T` whose bytes start at `offset`. Throws an IndexError when they are not all there.
template <class T>
T loadBigEndian(ByteView bytes, std::int64_t offset = 0) {
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<float>(loadBigEndian<std::uint32_t>(bytes, offset));
    } else {
        checkRange(offset, sizeof(T), bytes.size());
        std::uint64_t value = 0;
        for (const std::uint8_t byte : bytes.subspan(offset, sizeof(T))) {
            value = value << 8 | byte;
        }
        return static_cast<T>(value);
    }
}

template <class T>
std::array<std::uint8_t, sizeof(T)> toBigEndian(T value) {
    if constexpr (std::is_same_v<T, float>) {
        return toBigEndian(std::bit_cast<std::uint32_t>(value));
    } else {
        std::array<std::uint8_t, sizeof(T)> bytes;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> 8 * (sizeof(T) - 1 - i));
        }
        return bytes;
    }
}

/// Replaces the bytes from `offset`. Throws an IndexError when they are not all there.
template <class T>
void storeBigEndian(std::span<std::uint8_t> bytes, std::int64_t offset, T value) {
    checkRange(offset, sizeof(T), bytes.size());
    std::ranges::copy(toBigEndian(value), bytes.begin() + offset);
}

inline Bytes reversedCopyOf(ByteView bytes) {
    return std::vector<std::uint8_t>(bytes.rbegin(), bytes.rend());
}

}  // namespace hollin
