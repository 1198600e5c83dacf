#pragma once

#include <cstdint>
#include <optional>

namespace hollin {

/// The process's use of memory.
class Memory {
public:
    /// When a test sets it, this stands in for what the system says.
    static inline std::optional<std::int64_t> pretendedBytes;

    /// The counter "Total Reserved Memory": the bytes of physical memory that the process holds; 0 when unknown.
    static std::int64_t totalReservedBytes();

    /// Unloads the assets that nothing refers to, and hands the heap's free pages back to the system.
    static void releaseUnused();
};

}  // namespace hollin
