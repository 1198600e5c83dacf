/*
 * Draws one quad that shows the `uvRect_` part of `texture_`; without a texture the main texture
 * is null and `setNativeSize` changes nothing.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"

namespace hollin {

Texture* RawImage::mainTexture() const {
    return isPresent(texture_) ? texture_.get() : nullptr;
}

void RawImage::setNativeSize() {
    if (isPresent(texture_)) {
        resizeTo(scaled(texture_->size(), uvRect_.size()));
    }
}

void RawImage::populateMesh(VertexHelper& mesh) {
    mesh.addQuad(quadOf(rectTransform().rect(), uvRect_, Color32::from(color())));
}

}  // namespace hollin
