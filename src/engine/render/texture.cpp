/*
 * Manages the device side of a texture. Setters only record what is wanted; bind creates the
 * device texture if needed, applies the sampling and lets the subclass upload its pixels. A device
 * name of 0 means that there is no device copy, and the next bind then makes one.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "base/format.h"
#include "engine/host/log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"

namespace hollin {
namespace {

std::atomic<int> texturesAlive = 0;

void setSampling(FilterMode filterMode, TextureWrapMode wrapMode) {
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(int width, int height) {
    // A size that is refused throws before the count goes up, which keeps the count right, as no
    // destructor runs then.
    setSize(width, height);
    ++texturesAlive;
}

Texture::~Texture() {
    // A texture that was destroyed earlier has already released its payload and must not be
    // counted down twice.
    if (isAlive()) {
        Texture::releasePayload();
    }
}

int Texture::liveCount() {
    return texturesAlive;
}

void Texture::setFilterMode(FilterMode mode) {
    filterMode_ = mode;
    samplingChanged_ = true;
}

void Texture::setWrapMode(TextureWrapMode mode) {
    wrapMode_ = mode;
    samplingChanged_ = true;
}

Picture Texture::readBack(PixelRect block) {
    checkAlive();
    block.checkWithin(width_, height_);
    // Returns before a render texture of no size would be made.
    if (block.isEmpty()) {
        return {block.width, block.height};
    }
    // The device reads only from what it can draw into, which a compressed texture is not.
    RenderTexture copy(block.width, block.height);
    Graphics::blit(*this, block, copy, copy.area());
    return copy.readBack(copy.area());
}

void Texture::bind() {
    checkAlive();
    // The window must be open before the first device call below.
    Window::open();
    const bool isNew = deviceName_ == 0;
    if (isNew) {
        glGenTextures(1, &deviceName_);
    }
    glBindTexture(GL_TEXTURE_2D, deviceName_);
    // The exchange stands first so that the flag is cleared for a new texture as well. The
    // parameters go to the texture bound just above.
    if (std::exchange(samplingChanged_, false) || isNew) {
        setSampling(filterMode_, wrapMode_);
    }
    upload(isNew);
    if (isNew && glGetError() != GL_NO_ERROR) {
        Log::error(concat("The graphics device cannot hold the ", width_, "x", height_, " texture \"", name(), "\""));
    }
}

void Texture::setSize(int width, int height) {
    Picture::checkSize(width, height);
    // The old storage has the old size. It goes only after the check, so a refused size changes
    // nothing.
    dropDeviceCopy();
    width_ = width;
    height_ = height;
}

void Texture::checkAlive() const {
    if (!isAlive()) {
        throwAbsent("the texture");
    }
}

void Texture::dropDeviceCopy() {
    // Without an open window nothing is deleted, and the name is merely forgotten.
    if (deviceName_ != 0 && Window::isOpen()) {
        glDeleteTextures(1, &deviceName_);
    }
    deviceName_ = 0;
}

void Texture::releasePayload() {
    dropDeviceCopy();
    --texturesAlive;
}

}  // namespace hollin
