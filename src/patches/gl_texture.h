#pragma once

#include <memory>

#include "base/handle.h"
#include "base/shapes.h"

namespace hollin {

class Material;
class RawImage;
class RenderTexture;
class Texture;

/// Puts textures together in one square render texture, which a raw image shows.
class GLTexture {
public:
    GLTexture(RawImage& target, int size);

    /// To transparent black.
    void Clear();

    /// Replaces a rectangle, given in fractions of the whole, by the texture.
    void SetTexture(const std::shared_ptr<Texture>& texture, Rect place);

private:
    Handle<RawImage> image;
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> sampling;
    std::shared_ptr<RenderTexture> mainTexture;
};

}  // namespace hollin
