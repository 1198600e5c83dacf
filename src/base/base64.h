#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace hollin {

/// The standard alphabet, with padding.
std::string toBase64(ByteView bytes);

/// White space is skipped. Any other text that is not padded Base64 is a FormatError.
Bytes fromBase64(std::string_view text);

}  // namespace hollin
