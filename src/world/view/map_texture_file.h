#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"

// The file of a block or a mini-map: raw pixels in the "qvmp" container, or a bundle with a texture of the file's name.
// Either may be wrapped. docs/content.md has the layout.

namespace hollin {

class Texture2D;

/// A served mini-map of no more bytes than this is taken for an error page.
inline constexpr int largestFalseMiniMap = 1024;

/// Throws for a file that holds no such texture.
std::shared_ptr<Texture2D> decodeMapTexture(const std::string& name, const Bytes& file);

/// The "qvmp" container, not wrapped.
Bytes encodeMapTexture(Texture2D& texture);

}  // namespace hollin
