#pragma once

#include <string>
#include <string_view>

namespace hollin {

/// Replaces the values of access_token, refresh_token, secret and code by "***", in any letter case, in the shapes that
/// real log lines take. All that leaves the log for a file or the network passes through here, so it takes time in
/// proportion to the text.
/// - A name counts where it does not end a longer word: no letter, digit or underscore before it, or the URL-encoded
///   "?", "&", blank or quotation mark ("%3F", "%26", "%20", "%22"). Except for code, a name after "_" counts too
///   (client_secret).
/// - It is a key followed by "=", "==" or "%3D", and for all but code also by ":" or "%3A", with blanks (or "%20")
///   around them or none. Its value ends at "&", white space, a quotation mark, ",", ")", "%26", "%20" or "%22", or the
///   end.
/// - Or it is a JSON key between quotation marks followed by ":" or "%3A" and a quoted value.
/// - A quotation mark is '"' or "'", either of them escaped by a backslash, or "%22". A value that opens with one is
///   the text up to the same mark; one that is not closed ends with its line.
std::string maskSecrets(std::string_view text);

}  // namespace hollin
