#pragma once

#include <string>

#include "base/bytes.h"

// A script chunk, inside any container, is the masked MD5 of its body and then the body, whose first bytes are masked.

namespace hollin {

/// What the packer writes for a script's source.
Bytes makeScriptChunk(ByteView source);

/// The source of a chunk; null, with an error in the log, when its digest does not match.
Bytes checkScriptChunk(Bytes chunk, const std::string& name);

}  // namespace hollin
