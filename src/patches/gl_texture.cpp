/*
 * Draws textures into one render texture and shows the result on a raw image through a second
 * material.
 */
#include "patches/gl_texture.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

namespace hollin {
namespace {

constexpr Rect wholeTarget{0, 0, 1, 1};

}  // namespace

GLTexture::GLTexture(RawImage& target, int size)
    : image(&target),
      sampling(Material::withShader("UI/CopyStd")),
      mainTexture(std::make_shared<RenderTexture>(size, size)) {
    // The image has no material of its own until the first `SetTexture`.
    image->setMaterial(nullptr);
}

void GLTexture::Clear() {
    Painter(*mainTexture, wholeTarget).clearColor(Color::clear());
}

void GLTexture::SetTexture(const std::shared_ptr<Texture>& texture, Rect place) {
    const auto quad = quadOf(place);
    sampling->setMainTexture(texture);
    // Nothing is cleared before drawing, so rectangles from earlier calls stay until `Clear`.
    Painter(*mainTexture, wholeTarget).draw({{quad}, sampling.get()});
    Material::kept(material, "UI/Default")->setMainTexture(mainTexture);
    image->setMaterial(material);
}

}  // namespace hollin
