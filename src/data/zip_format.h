#pragma once

#include <cstdint>

/// What the reader and the writer of zip archives share. The numbers of an archive have their low byte first.
namespace hollin::ZipFormat {

inline constexpr std::uint32_t entrySignature = 0x04034b50;
inline constexpr std::uint32_t descriptorSignature = 0x08074b50;
inline constexpr std::uint32_t directorySignature = 0x02014b50;
inline constexpr std::uint32_t endSignature = 0x06054b50;

inline constexpr int stored = 0;
inline constexpr int deflated = 8;

}  // namespace hollin::ZipFormat
