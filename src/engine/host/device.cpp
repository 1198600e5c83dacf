/*
 * Collects facts about a Linux machine once, when they are first asked for, and answers questions
 * about its network. Network answers are worked out anew on each call unless the matching optional
 * fact is set. Since reachability() builds on networkAddresses(), setting the addresses steers it
 * too.
 */
#include "engine/host/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "base/format.h"
#include "base/process_wide.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace hollin {
namespace {

/// What follows `label` and any colon on the first line of a system file that starts with it.
std::string readSystemValue(const char* path, std::string_view label, std::string fallback) {
    // A file that cannot be opened yields no lines, so the fallback is returned.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label) && !trim(line).empty()) {
            // An empty label matches the first line that is not blank and keeps it whole. With the
            // label "model name", the line "model name : X1" gives "X1".
            return std::string(trim(std::string_view(line).substr(label.empty() ? 0 : line.find(':') + 1)));
        }
    }
    return fallback;
}

std::string systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even when it yields no locale:
        // "zh_TW.UTF-8" gives "zh_TW", while "C.UTF-8" gives an empty name and ends the search.
        if (value && *value) {
            const std::string name = splitAtAny(value, ".@").front();
            return name == "C" || name == "POSIX" ? "" : name;
        }
    }
    return {};
}

struct MachineFacts : DeviceFacts {
    MachineFacts() {
        utsname system{};
        uname(&system);
        model = readSystemValue("/sys/class/dmi/id/product_name", "", "PC");
        name = system.nodename;
        // `name` must be set by now, since it is hashed in place of a machine id that cannot be
        // read.
        uniqueIdentifier = formatText(
            "{0:x16}",
            static_cast<std::int64_t>(std::hash<std::string>()(readSystemValue("/etc/machine-id", "", name))));
        // The unary plus turns the fixed-size character arrays into plain pointers to C strings.
        operatingSystem = concat(+system.sysname, " ", +system.release, " ", +system.machine);
        processorType = readSystemValue("/proc/cpuinfo", "model name", system.machine);
        processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
        // The product is taken before the shift: 2,097,152 pages of 4,096 bytes make 8,192
        // megabytes.
        systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
        locale = systemLocale();
    }
};

std::optional<NetworkAddress> addressOf(const ifaddrs& entry) {
    // An interface may have no address at all; AF_UNSPEC then makes the check below drop it.
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    if (!(entry.ifa_flags & IFF_UP) || (family != AF_INET && family != AF_INET6)) {
        return std::nullopt;
    }
    char text[NI_MAXHOST] = {};
    const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    // NI_NUMERICHOST asks for the address as digits, so no name lookup takes place.
    if (getnameinfo(entry.ifa_addr, size, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) != 0) {
        return std::nullopt;
    }
    return NetworkAddress{entry.ifa_name, text, family == AF_INET6, (entry.ifa_flags & IFF_LOOPBACK) != 0};
}

}  // namespace

DeviceFacts& Device::facts() {
    return processWide<MachineFacts>();
}

std::vector<NetworkAddress> Device::networkAddresses() {
    // A list that is set but empty counts as an answer: no addresses.
    if (facts().addresses) {
        return *facts().addresses;
    }
    ifaddrs* entries = nullptr;
    // A failure looks like a machine without interfaces, which reachability() reports as not
    // reachable.
    if (getifaddrs(&entries) != 0) {
        return {};
    }
    const ScopeExit release([&] { freeifaddrs(entries); });
    std::vector<NetworkAddress> addresses;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
        if (std::optional<NetworkAddress> address = addressOf(*entry)) {
            addresses.push_back(std::move(*address));
        }
    }
    return addresses;
}

bool Device::supportsIpv6() {
    if (facts().ipv6) {
        return *facts().ipv6;
    }
    // Making a datagram socket sends nothing; only whether the system grants it matters.
    const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe < 0) {
        return false;
    }
    close(probe);
    return true;
}

NetworkReachability Device::reachability() {
    if (facts().reachability) {
        return *facts().reachability;
    }
    // all_of is true for an empty list, so having no addresses also means not reachable. The
    // carrier network is reported only when the fact is set.
    const bool onlyLoopback = std::ranges::all_of(networkAddresses(), &NetworkAddress::isLoopback);
    return onlyLoopback ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace hollin
