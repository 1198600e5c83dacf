#pragma once

#include <optional>
#include <string>

namespace hollin {

enum class ADDRESSFAM { IPv4, IPv6 };

class IPManager {
public:
    /// The last address of the family that the device lists, or "" without one. Absent for IPv6 only on a system
    /// that does not support IPv6.
    static std::optional<std::string> GetIP(ADDRESSFAM family);
};

}  // namespace hollin
