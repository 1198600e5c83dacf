/*
 * Textures that double as draw targets. The device objects are made late: bindAsTarget() binds the
 * texture, whose first upload creates its storage and framebuffer, and startDepth() adds a depth
 * buffer when one is wanted. release() sets the names back to zero, from which the same path can
 * start over. The screen's target and the active target are held process-wide.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "base/process_wide.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace hollin {
namespace {

constexpr int screenDepthBits = 24;

struct Targets {
    std::shared_ptr<RenderTexture> screen;
    std::shared_ptr<RenderTexture> active;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits) : Texture(width, height), depthBits_(depthBits) {
    setWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::~RenderTexture() {
    release();
}

RenderTexture& RenderTexture::screen() {
    std::shared_ptr<RenderTexture>& screen = processWide<Targets>().screen;
    // glTexStorage2D fixes a texture's size for good, so a new screen size needs a new object. A
    // reference from an earlier call can dangle after that and must not be kept across a resize.
    if (!isPresent(screen) || screen->size() != Screen::size()) {
        screen = std::make_shared<RenderTexture>(Screen::width(), Screen::height(), screenDepthBits);
    }
    return *screen;
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    const std::shared_ptr<RenderTexture>& active = processWide<Targets>().active;
    return isPresent(active) ? active : nullptr;
}

void RenderTexture::setActive(std::shared_ptr<RenderTexture> target) {
    processWide<Targets>().active = std::move(target);
}

void RenderTexture::release() {
    // GL calls need the window's context. The names are zeroed even without it, so that the next
    // bindAsTarget() builds anew. GL ignores a depth buffer name of 0.
    if (framebuffer_ != 0 && Window::isOpen()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depthBuffer_);
    }
    framebuffer_ = 0;
    depthBuffer_ = 0;
    dropDeviceCopy();
}

Picture RenderTexture::readBack(PixelRect block) {
    block.checkWithin(width(), height());
    bindAsTarget();
    Picture picture{block.width, block.height, std::vector<Color32>(block.width * block.height)};
    glReadPixels(block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void RenderTexture::bindAsTarget() {
    if (framebuffer_ == 0) {
        bind();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTexture::upload(bool isNew) {
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width(), height());
        createFramebuffer();
    }
}

void RenderTexture::createFramebuffer() {
    // An upload can come while another target is being drawn into, so that binding is put back at
    // the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, deviceName(), 0);
    // glClear obeys the scissor box; a leftover one would keep part of the new texture from being
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    holdsDepth_ = false;
}

void RenderTexture::startDepth() {
    // The buffer is attached to whatever framebuffer is bound, so this texture must be the current
    // target.
    if (depthBuffer_ == 0) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    glDisable(GL_SCISSOR_TEST);
    // With depth writes masked off, the clear below would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    holdsDepth_ = true;
}

void RenderTexture::releasePayload() {
    release();
    Texture::releasePayload();
}

}  // namespace hollin
