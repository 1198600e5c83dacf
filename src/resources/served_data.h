#pragma once

#include <string>

#include "base/bytes.h"
#include "engine/scene/routine.h"

// Checks for what a server, a list or an archive supplies. What is refused is a FormatError.

namespace hollin {

class ByteStream;

/// The content of a container, or `data` itself when it is none.
Bytes unwrapped(const Bytes& data, const std::string& name);

/// Replaces an LZMA container by its content, or by null when it is damaged. Other data stays as it is.
Routine unpackOnWorker(Bytes& data);

/// Refuses a name that could lead out of the folder it is joined to.
void requireSafeName(const std::string& name);

/// A text that will be joined to a folder.
std::string readSafeName(ByteStream& stream);

/// A 32-bit count or size, which cannot be negative.
int readCount(ByteStream& stream);

}  // namespace hollin
