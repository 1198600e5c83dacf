#pragma once

#include <string>
#include <vector>

#include "base/callback.h"

namespace asio {
class io_context;
}

namespace hollin {

enum class IpVersion { V4, V6 };

/// What the one network thread runs. The first call, which must come from the main thread, starts that thread; it is
/// joined at quit.
asio::io_context& networkContext();

/// The addresses of a host, asked for on the calling thread. Throws an IoError when there is none.
std::vector<std::string> addressesOf(const std::string& host);

/// Asks in the background, and answers on the network thread with the first address, or "" when there is none.
void findAddress(const std::string& host, IpVersion version, Callback<void(const std::string& address)> onFound);

}  // namespace hollin
