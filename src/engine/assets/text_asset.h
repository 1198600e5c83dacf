#pragma once

#include "base/bytes.h"
#include "engine/scene/object.h"

namespace hollin {

/// A file as it stands: a text or plain data.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes content) : content_(std::move(content)) {}

    /// A copy, so that a caller who decodes in place spoils nothing for the next.
    Bytes bytes() const { return copyOf(content_); }

    /// Valid UTF-8, without a byte order mark.
    std::string text() const;

private:
    void releasePayload() override { content_ = Bytes::ofLength(0); }

    Bytes content_;
};

}  // namespace hollin
