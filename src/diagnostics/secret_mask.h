#pragma once

#include <string>
#include <string_view>

namespace hollin {

/// Replaces the values of access_token, refresh_token, secret and code by "***", where they stand as in a query
/// (`name=value`), a log line (`name == value`) or JSON (`"name": "value"`). All that leaves the log for a file or the
/// network passes through here.
std::string maskSecrets(std::string_view text);

}  // namespace hollin
