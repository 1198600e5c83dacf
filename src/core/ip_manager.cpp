/*
 * Scans the whole address list and lets a match overwrite the one before, so with two IPv4 entries
 * A and B in that order both are logged and B is returned.
 */
#include "core/ip_manager.h"

#include "engine/host/device.h"
#include "engine/host/log.h"

namespace hollin {

std::optional<std::string> IPManager::GetIP(ADDRESSFAM family) {
    const bool wantsIpv6 = family == ADDRESSFAM::IPv6;
    if (wantsIpv6 && !Device::supportsIpv6()) {
        return std::nullopt;
    }
    std::string last;
    for (const NetworkAddress& address : Device::networkAddresses()) {
        if (address.isIpv6 != wantsIpv6) {
            continue;
        }
        last = address.text;
        if (!wantsIpv6) {
            Log::info("啊" + address.text);
        }
    }
    return last;
}

}  // namespace hollin
