/*
 * Draws whole frames and copies blocks between textures. A frame clears the screen, renders the
 * cameras from the lowest depth to the highest, and paints the overlay last, on top of them. Both
 * forms of `blit` end in `drawBlock`, which draws one textured quad, and `copyTexture` builds on
 * `blit` to bring its block into a form the device can copy from.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "base/process_wide.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace hollin {
namespace {

struct FrameState {
    std::vector<Handle<Camera>> cameras;
    bool wasDrawn = false;
};

/// Sorted by insertion, which keeps equal depths in their order and needs no memory of its own.
void listCamerasByDepth(std::vector<Handle<Camera>>& cameras) {
    cameras.clear();
    for (Camera* camera : Camera::all()) {
        const auto isLater = [&](const Handle<Camera>& other) { return other->depth > camera->depth; };
        // Goes in before the first camera of greater depth, or at the end. Depths 1, 0, 1 become
        // 0, 1, 1, with the earlier 1 still ahead.
        cameras.insert(std::ranges::find_if(cameras, isLater), camera);
    }
}

/// Texel for texel when the sizes agree, so that filtering cannot change a bit.
const Material& copyingMaterial(PixelRect from, PixelRect to) {
    struct Copiers {
        std::shared_ptr<Material> exact;
        std::shared_ptr<Material> stretching;
    };
    const bool isExact = from.width == to.width && from.height == to.height;
    Copiers& copiers = processWide<Copiers>();
    return isExact ? *Material::kept(copiers.exact, "Hidden/CopyTexels")
                   : *Material::kept(copiers.stretching, "Hidden/Copy");
}

void drawBlock(Texture& source, PixelRect from, RenderTexture& destination, PixelRect to, const Material& material) {
    if (!source.isAlive()) {
        throwAbsent("the source texture");
    }
    // OpenGL leaves the result undefined when a draw samples the texture it is writing to.
    if (&source == &destination) {
        throw ArgumentError("a texture cannot be drawn into itself");
    }
    const Rect block = from.toRect();
    // Turns texels into texture coordinates: with a texel size of 1/64, a block from 16 to 48
    // covers 0.25 to 0.75.
    const Rect uv = Rect::between(scaled(block.min(), source.texelSize()), scaled(block.max(), source.texelSize()));
    const auto quad = quadOf(to.toRect(), uv);
    Painter(destination, destination.area().toRect()).draw({{quad}, &material, &source});
}

}  // namespace

void Graphics::drawFrame() {
    FrameState& frame = processWide<FrameState>();
    // Set before anything is drawn, so that a `screenshot` taken while the first frame is under
    // way does not start another one, which would refill the list of cameras during the loop
    // below.
    frame.wasDrawn = true;
    const Rect wholeScreen = RenderTexture::screen().area().toRect();
    {
        Painter painter(RenderTexture::screen(), wholeScreen);
        painter.clearColor(Color::black());
        painter.clearDepth();
    }
    listCamerasByDepth(frame.cameras);
    for (const Handle<Camera>& camera : frame.cameras) {
        // Checked just before its turn, because rendering an earlier camera runs image effects,
        // and these may have disabled or destroyed this one.
        if (camera && camera->isActiveAndEnabled()) {
            runGuarded([&] { camera->render(); });
        }
    }
    Painter overlay(RenderTexture::screen(), wholeScreen);
    DrawQueue::paintAll(overlay);
}

Picture Graphics::screenshot() {
    if (!processWide<FrameState>().wasDrawn) {
        drawFrame();
    }
    RenderTexture& screen = RenderTexture::screen();
    Picture picture = screen.readBack(screen.area());
    // The window shows no transparency, whatever blending has left there.
    for (Color32& pixel : picture.pixels) {
        pixel.a = 255;
    }
    return picture;
}

void Graphics::blit(Texture& source, RenderTexture& destination, const Material* material) {
    const Material& used = material ? *material : copyingMaterial(source.area(), destination.area());
    drawBlock(source, source.area(), destination, destination.area(), used);
}

void Graphics::blit(Texture& source, PixelRect from, RenderTexture& destination, PixelRect to) {
    // Only the source block is checked here; keeping `to` within the destination is up to the
    // caller.
    from.checkWithin(source.width(), source.height());
    drawBlock(source, from, destination, to, copyingMaterial(from, to));
}

void Graphics::copyTexture(Texture& source, PixelRect block, Texture2D& destination, int x, int y) {
    if (!supportsCopyTexture || layoutOf(destination.format()).isCompressed()) {
        throw StateError("the graphics device cannot copy into the texture \"" + destination.name() + "\"");
    }
    PixelRect{x, y, block.width, block.height}.checkWithin(destination.width(), destination.height());
    if (block.isEmpty()) {
        return;
    }
    // By way of a render texture, which serves for compressed sources and for a copy within one texture.
    RenderTexture copy(block.width, block.height);
    // Checks the source block too, and does so before the destination is touched.
    blit(source, block, copy, copy.area());
    destination.apply();
    // The copy reads from the bound framebuffer and writes to the bound texture. Both are bound
    // only now, since the drawing in `blit` binds others.
    destination.bind();
    copy.bindAsTarget();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, 0, 0, block.width, block.height);
    // The new pixels exist only on the device so far, and this flag records that for the
    // destination.
    destination.deviceIsAhead_ = true;
}

}  // namespace hollin
