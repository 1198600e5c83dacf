#pragma once

#include <vector>

#include "engine/render/picture.h"

namespace hollin {

/// The whole picture of an animation at one moment.
struct GifFrame {
    Picture picture;
    int delayMilliseconds = 0;
};

/// Every frame, laid over those before it as the file asks. Throws a FormatError for a damaged file, and for one whose
/// frames would take more memory together than the largest picture.
std::vector<GifFrame> decodeGif(ByteView file);

}  // namespace hollin
