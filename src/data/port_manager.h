#pragma once

#include <span>
#include <vector>

namespace hollin {

/// Finds a local port that no listener of the device uses.
class PortManager {
public:
    /// Despite their names, these give the ports from `startPort` upward that listeners are using.
    static std::vector<int> GetAllAvailableTCPPort(int startPort);
    static std::vector<int> GetAllAvailableUDPPort(int startPort);

    static int GetCanUsePort();

    /// The first port from 1,001 upward that is not among `used`; 65,535 when all are.
    static int firstPortBesides(std::span<const int> used);

    /// Prints the device's TCP connections on standard output, one to a line.
    static void GetAllTCPConnect(int ignored = 0);
};

}  // namespace hollin
