#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hollin {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkAddress {
    std::string interfaceName;
    std::string text;
    bool isIpv6 = false;
    bool isLoopback = false;
};

/// Read from the machine on first use. A test may change them before anything else runs.
struct DeviceFacts {
    std::string model;
    std::string name;
    std::string uniqueIdentifier;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int systemMemoryMegabytes = 0;
    std::string locale;  ///< Language and region, such as "zh_TW"; empty when the system names none.

    /// When set, these stand in for what the network interfaces say.
    std::optional<NetworkReachability> reachability;
    std::optional<std::vector<NetworkAddress>> addresses;
    std::optional<bool> ipv6;  ///< Whether the system supports IPv6.
};

class Device {
public:
    static DeviceFacts& facts();

    /// The addresses of the interfaces that are up, in the system's order.
    static std::vector<NetworkAddress> networkAddresses();

    /// Whether the system can make IPv6 sockets, whether or not an interface has an IPv6 address.
    static bool supportsIpv6();

    /// The local network when an interface other than loopback is up.
    static NetworkReachability reachability();
};

}  // namespace hollin
