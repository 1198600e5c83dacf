#pragma once

#include <string>
#include <string_view>

namespace hollin {

inline constexpr int utf8CodePage = 65001;
inline constexpr int utf16CodePage = 1200;  ///< Low byte first.

/// Turns a text in a Windows code page into UTF-8; bytes that mean nothing there become U+FFFD. Throws a FormatError
/// for a code page that the system does not know.
std::string decodeCodePage(std::string_view text, int codePage);

}  // namespace hollin
