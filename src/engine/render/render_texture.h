#pragma once

#include "engine/render/texture.h"

namespace hollin {

/// A texture that cameras and painters draw into. It starts out transparent black.
class RenderTexture final : public Texture {
public:
    /// Any positive number of depth bits gives it a depth buffer.
    RenderTexture(int width, int height, int depthBits = 0);
    ~RenderTexture() override;

    /// What frames are drawn into before the window shows them. It is replaced when the screen's size changes.
    static RenderTexture& screen();

    /// The target that `Texture2D::readPixels` reads; absent for the screen.
    static std::shared_ptr<RenderTexture> active();
    static void setActive(std::shared_ptr<RenderTexture> target);

    int depthBits() const { return depthBits_; }

    /// Frees its room on the graphics device. It can be used again, and is then empty.
    void release();

    Picture readBack(PixelRect block) override;

    /// For the renderer: makes it the device's target.
    void bindAsTarget();

private:
    friend class Painter;

    void upload(bool isNew) override;
    void createFramebuffer();

    /// Gives the bound target an empty depth buffer. Pictures in which nothing writes depth never pay for one.
    void startDepth();

    void releasePayload() override;

    int depthBits_;
    unsigned framebuffer_ = 0;
    unsigned depthBuffer_ = 0;
    bool holdsDepth_ = false;
};

}  // namespace hollin
