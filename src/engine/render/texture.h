#pragma once

#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace hollin {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

/// A picture that shaders sample. Row 0 is the bottom, and there are no mipmaps. It takes up room on the graphics
/// device only from its first use there.
class Texture : public Asset {
public:
    ~Texture() override;

    /// How many textures exist and are not destroyed.
    static int liveCount();

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return area().toRect().size(); }
    Vector2 texelSize() const { return {1 / size().x, 1 / size().y}; }
    PixelRect area() const { return {0, 0, width_, height_}; }

    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode mode);

    /// The pixels of a block, fetched from the graphics device when no copy is left in memory.
    virtual Picture readBack(PixelRect block);

    /// For the renderer: brings the device's copy up to date and binds it to the current texture unit.
    void bind();

protected:
    /// Throws an ArgumentError for an impossible size.
    Texture(int width, int height);

    void setSize(int width, int height);
    void checkAlive() const;
    unsigned deviceName() const { return deviceName_; }
    void dropDeviceCopy();
    void releasePayload() override;

private:
    /// Fills the bound device texture, which has no storage yet when `isNew`.
    virtual void upload(bool isNew) = 0;

    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    unsigned deviceName_ = 0;
    bool samplingChanged_ = true;
};

}  // namespace hollin
