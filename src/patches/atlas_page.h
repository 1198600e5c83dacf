#pragma once

#include <span>
#include <string>

#include "base/bytes.h"
#include "base/vectors.h"

namespace hollin {

/// The file of one atlas page: a header text, whose first line describes the page, and raw pixels.
struct AtlasPage {
    /// Takes the file unwrapped and unmasked. Throws when it is cut or its first line is malformed.
    static AtlasPage read(const Bytes& file);

    /// Masks the beginning of a file of a version 1 package with the key of the build, or unmasks it.
    static void toggleMask(std::span<std::uint8_t> file);

    /// "<atlas path>-<page number>".
    std::string key() const;

    int width = 0;
    int height = 0;
    int headSize = 0;  ///< Bytes before the pixels, once `textureData` is unwrapped.
    int format = 0;
    std::string atlasPath;
    int number = 0;
    bool canRelease = false;
    Vector2 offset;
    int frameSpeed = 10;
    float atlasScale = 1;
    float spriteScale = 1;
    Array<std::string> lines;  ///< All of the header; each after the first is a sprite.
    Bytes textureData;
};

}  // namespace hollin
