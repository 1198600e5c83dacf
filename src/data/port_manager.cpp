/*
 * Parses the kernel's socket tables under /proc/net to tell which local ports are in use and which
 * TCP connections exist. The public methods that list ports or connections read the tables afresh,
 * so an answer is a snapshot and reserves nothing. A table that cannot be opened counts as one
 * without sockets.
 */
#include "data/port_manager.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <set>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

constexpr int lastReservedPort = 1000;
constexpr int highestPort = 65'535;

/// By the kernel's numbers.
constexpr std::array stateNames = {"Unknown",  "Established", "SynSent",   "SynReceived", "FinWait1", "FinWait2",
                                   "TimeWait", "Closed",      "CloseWait", "LastAck",     "Listen",   "Closing"};
// The index of "Listen" in the names above.
constexpr unsigned listening = 10;

struct Endpoint {
    std::string address;
    int port = 0;
};

struct SocketRow {
    Endpoint local;
    Endpoint remote;
    unsigned state = 0;
};

/// The kernel prints an address as one or four words in the machine's byte order, then ":" and the port.
Endpoint parseEndpoint(std::string_view text) {
    constexpr std::size_t wordDigits = 8;
    const std::string_view digits = text.substr(0, text.find(':'));
    std::array<std::uint32_t, 4> words{};
    // IPv4 fills one word and IPv6 all four. On a little-endian machine "0100007F" becomes a word
    // whose bytes in memory are 7F 00 00 01, which inet_ntop prints as 127.0.0.1.
    for (std::size_t i = 0; i < words.size() && i * wordDigits < digits.size(); ++i) {
        words[i] = tryParseHex(digits.substr(i * wordDigits, wordDigits)).value_or(0);
    }
    char address[INET6_ADDRSTRLEN] = "";
    inet_ntop(digits.size() == wordDigits ? AF_INET : AF_INET6, words.data(), address, sizeof address);
    // Unlike the address, the port is a plain hexadecimal number: "1F90" is 8080.
    return {address, static_cast<int>(tryParseHex(text.substr(text.find(':') + 1)).value_or(0))};
}

/// The sockets of "tcp" or "udp", those of IPv4 first.
std::vector<SocketRow> socketsOf(std::string_view protocol) {
    std::vector<SocketRow> rows;
    for (const char* family : {"", "6"}) {
        std::ifstream table(concat("/proc/net/", protocol, family));
        for (std::string line; std::getline(table, line);) {
            const std::vector<std::string> fields = split(line, " ", EmptyParts::Drop);
            // The heading line is skipped because its first field has no colon, while a row starts
            // with its number, as in "0:". The fields after that are the local end, the remote end
            // and the state.
            if (fields.size() > 3 && fields[0].ends_with(':')) {
                rows.push_back(
                    {parseEndpoint(fields[1]), parseEndpoint(fields[2]), tryParseHex(fields[3]).value_or(0)});
            }
        }
    }
    return rows;
}

std::vector<int> listenerPorts(std::string_view protocol, int startPort) {
    std::vector<int> ports;
    for (const SocketRow& row : socketsOf(protocol)) {
        // Every bound UDP socket takes datagrams, whatever its state.
        if (row.local.port >= startPort && (protocol == "udp" || row.state == listening)) {
            ports.push_back(row.local.port);
        }
    }
    return ports;
}

}  // namespace

std::vector<int> PortManager::GetAllAvailableTCPPort(int startPort) {
    return listenerPorts("tcp", startPort);
}

std::vector<int> PortManager::GetAllAvailableUDPPort(int startPort) {
    return listenerPorts("udp", startPort);
}

int PortManager::GetCanUsePort() {
    std::vector<int> used = GetAllAvailableTCPPort(lastReservedPort);
    std::ranges::copy(GetAllAvailableUDPPort(lastReservedPort), std::back_inserter(used));
    return firstPortBesides(used);
}

int PortManager::firstPortBesides(std::span<const int> used) {
    // A port bound for both IPv4 and IPv6, or for TCP and UDP, occurs more than once in the input;
    // the set merges these.
    const std::set<int> taken(used.begin(), used.end());
    int port = lastReservedPort + 1;
    // With 1001, 1002 and 1004 taken, this stops at 1003.
    while (port < highestPort && taken.contains(port)) {
        ++port;
    }
    return port;
}

void PortManager::GetAllTCPConnect(int) {
    for (const SocketRow& row : socketsOf("tcp")) {
        if (row.state != listening) {
            // A state beyond the table, such as 12, is shown as "Unknown" instead of indexing past
            // the end.
            const char* state = stateNames[row.state < stateNames.size() ? row.state : 0];
            std::cout << formatText("Local:{0},Remote:{1},State:{2}\n", row.local.address, row.remote.address, state);
        }
    }
    std::cout.flush();
}

}  // namespace hollin
