#pragma once

#include "engine/ui/graphic.h"

namespace hollin {

/// Shows any texture, or a part of it, stretched over its rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { change(texture_, std::move(texture)); }

    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect uv) { change(uvRect_, uv); }

    Texture* mainTexture() const override;
    void setNativeSize() override;
    void populateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace hollin
