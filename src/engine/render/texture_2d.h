#pragma once

#include "engine/render/texture.h"
#include "engine/render/texture_format.h"

namespace hollin {

/// Whether a texture keeps its pixels in memory once the graphics device has them.
enum class Readable { Keep, Drop };

/// A texture whose pixels come from memory. Changes are shown after `apply`. Reading or writing the pixels of one that
/// is compressed or no longer readable is a StateError; `readBack` works on all.
class Texture2D final : public Texture {
public:
    /// Transparent white, or opaque white in a format without alpha.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    explicit Texture2D(Picture picture, TextureFormat format = TextureFormat::RGBA32);

    /// A JPEG becomes RGB24 and any other picture ARGB32. Throws a FormatError for bytes that are no picture.
    static std::shared_ptr<Texture2D> decode(ByteView file, Readable readable = Readable::Keep);

    /// One opaque white pixel, which stands in for an absent texture.
    static const std::shared_ptr<Texture2D>& white();

    TextureFormat format() const { return format_; }
    bool isReadable() const { return isReadable_; }

    /// As `decode`, and applied; the texture takes the picture's size. False, with nothing changed, for bad bytes.
    bool loadImage(ByteView file, Readable readable = Readable::Keep);

    /// Takes data in the texture's format. Too few bytes are a FormatError; further ones are ignored.
    void loadRawData(ByteView data);
    Bytes rawData();

    /// Coordinates outside the texture follow its wrap mode.
    Color getPixel(int x, int y);
    Color getPixelBilinear(float u, float v);
    void setPixel(int x, int y, Color color);

    /// Blocks run row by row from the bottom. One that leaves the texture, or too few colours, is an IndexError.
    const Picture& pixels();
    std::vector<Color> getPixels(PixelRect block);
    void setPixels(PixelRect block, std::span<const Color> colors);
    void setPixels32(PixelRect block, std::span<const Color32> colors);

    /// Copies a block of the active render target, or of the screen, to (x, y).
    void readPixels(Rect source, int x, int y);

    /// Only the rows that changed go to the device, when the texture is next drawn.
    void apply(Readable readable = Readable::Keep);

    Bytes encodeToPng() { return pixels().encodePng(); }
    Bytes encodeToJpeg(int quality = 75) { return pixels().encodeJpeg(quality); }

    Picture readBack(PixelRect block) override;

private:
    friend class Graphics;

    /// The rows from `first` up to `end`.
    struct Rows {
        int first = 0;
        int end = 0;

        bool isEmpty() const { return first >= end; }
        void include(Rows other);
    };

    void adopt(Picture picture, TextureFormat format);
    void checkReadable() const;
    Picture& readablePicture();
    Picture blankPicture() const;
    void conformToFormat(PixelRect block);
    void upload(bool isNew) override;
    void uploadWhole();
    void dropPixels();
    void releasePayload() override;

    TextureFormat format_;
    Picture picture_;  ///< Empty until it is first needed, and again once it is dropped.
    std::vector<std::uint8_t> compressed_;
    Rows changed_;
    Rows applied_;
    bool isReadable_ = true;
    bool deviceIsAhead_ = false;  ///< The device has drawn into its copy, so `picture_` is out of date.
};

}  // namespace hollin
