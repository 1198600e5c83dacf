#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hollin {

/// The most bytes that a mere number from a peer, a file or a script may make the client allocate: 200 MiB.
inline constexpr int largestPayload = 209'715'200;

/// Throws the codecs' kind of error: a prefix such as "len=" and the offending number.
[[noreturn]] void throwCodecError(std::string_view prefix, std::int64_t number);

/// `count`, when a signed 16-bit field can hold it. Throws "len=" otherwise.
int checkedShortCount(std::size_t count);

/// `text` as valid UTF-8, when a 16-bit field can count its bytes. Throws "len=" otherwise.
std::string checkedShortText(std::string_view text);

/// `count`, when it is not negative and that many elements fit into `largestPayload`. Throws "len=" otherwise.
int checkedLength(std::int64_t count, std::size_t elementSize = 1);

}  // namespace hollin
