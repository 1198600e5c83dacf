#pragma once

#include <optional>
#include <string>

namespace hollin {

enum class ADDRESSFAM { IPv4, IPv6 };

class IPManager {
public:
    /// The last address of the family that the device lists. Without one it is "" for IPv4, and absent for IPv6: a
    /// system that supports IPv6 has at least its loopback address.
    static std::optional<std::string> GetIP(ADDRESSFAM family);
};

}  // namespace hollin
