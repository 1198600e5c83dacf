#pragma once

#include <string>
#include <string_view>

namespace hollin {

/// Replaces the values of access_token, refresh_token, secret and code by "***". A name counts in any letter case
/// wherever it does not end a longer word (no letter, digit or underscore before it): as a key followed by "=" or
/// " == ", whose value ends at "&", white space, a quotation mark, ",", ")" or the end (a value that opens with a
/// quotation mark is the text inside the quotes); or as a key in double or
/// single quotation marks followed by ":" and a quoted value. All that leaves the log for a file or the network
/// passes through here.
std::string maskSecrets(std::string_view text);

}  // namespace hollin
