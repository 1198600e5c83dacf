#pragma once

#include <string>

#include "pack/source.h"

namespace hollin::pack {

/// The packed file of the art patch package whose source is `folder`. docs/content.md says what that may hold.
Bytes packedFileOf(const Source& source, const std::string& folder);

}  // namespace hollin::pack
