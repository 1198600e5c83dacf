#pragma once

#include "base/bytes.h"
#include "engine/scene/object.h"

namespace hollin {

/// A video file. Only the player that prepares it looks inside.
class VideoClip final : public Asset {
public:
    explicit VideoClip(Bytes file) : file_(std::move(file)) {}

    const Bytes& file() const { return file_; }

private:
    void releasePayload() override { file_ = nullptr; }

    Bytes file_;
};

}  // namespace hollin
