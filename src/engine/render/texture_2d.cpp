/*
 * Keeps a texture's pixels in memory and carries changes to the graphics device. Pixel writes end
 * in setPixels32, which edits the picture and notes the rows in changed_; apply moves them to
 * applied_, and the next bind uploads those rows. A new device texture is filled whole instead.
 * Pixel access goes through readablePicture, which fetches or creates the picture when it is not
 * at hand. adopt replaces the content and resets all of this state together.
 */
#include "engine/render/texture_2d.h"

#include <GLES3/gl3.h>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"

namespace hollin {
namespace {

TextureFormat formatOfFile(ByteView file) {
    return textOf(file).starts_with("\xFF\xD8") ? TextureFormat::RGB24 : TextureFormat::ARGB32;
}

// For a size of 4, the coordinate -1 becomes 3 when repeating, as -1 % 4 is -1 and adding 4 makes
// it positive, and 0 when clamping. The 64-bit type keeps the addition from overflowing.
int wrapped(std::int64_t coordinate, int size, TextureWrapMode mode) {
    const std::int64_t last = size - 1;
    return static_cast<int>(mode == TextureWrapMode::Clamp ? clamp<std::int64_t>(coordinate, 0, last)
                                                           : (coordinate % size + size) % size);
}

}  // namespace

// Rows run from first up to, but not including, end. The union is one span that also covers any
// gap: {2, 4} and {10, 12} give {2, 12}.
void Texture2D::Rows::include(Rows other) {
    if (!other.isEmpty()) {
        *this = isEmpty() ? other : Rows{std::min(first, other.first), std::max(end, other.end)};
    }
}

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(width, height), format_(layoutOf(format).format) {}

Texture2D::Texture2D(Picture picture, TextureFormat format) : Texture2D(picture.width, picture.height, format) {
    // Refuses a compressed format, whose pixels cannot be held as a picture.
    checkReadable();
    checkRange(0, width() * height(), picture.pixels.size());
    adopt(std::move(picture), format);
    // Comes after adopt, because it works on the adopted picture in the new format.
    conformToFormat(area());
}

std::shared_ptr<Texture2D> Texture2D::decode(ByteView file, Readable readable) {
    // The 1x1 size is only a start; adopt takes on the size of the decoded picture. Unlike in
    // loadImage, a decoding error reaches the caller.
    const auto texture = std::make_shared<Texture2D>(1, 1);
    texture->adopt(Picture::decode(file), formatOfFile(file));
    texture->apply(readable);
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static auto& texture = *new std::shared_ptr<Texture2D>();
    // Makes a new one if the shared texture was destroyed. The pointer that holds it is not
    // deleted, so it stays usable while other statics are torn down.
    if (!isPresent(texture)) {
        texture = std::make_shared<Texture2D>(Picture::filled(1, 1, Color32::from(Color::white())));
        texture->setFilterMode(FilterMode::Point);
    }
    return texture;
}

bool Texture2D::loadImage(ByteView file, Readable readable) {
    checkAlive();
    try {
        // Decoding finishes before adopt begins, so a file that cannot be decoded leaves the old
        // content in place.
        adopt(Picture::decode(file), formatOfFile(file));
    } catch (const Error&) {
        return false;
    }
    apply(readable);
    return true;
}

void Texture2D::loadRawData(ByteView data) {
    checkAlive();
    const FormatLayout& layout = layoutOf(format_);
    const std::size_t needed = layout.byteCount(width(), height());
    // Surplus bytes are accepted and ignored.
    if (data.size() < needed) {
        throw FormatError(concat("a ", width(), "x", height(), " texture in the format ", layout.name, " needs ",
                                 needed, " bytes, not ", data.size()));
    }
    if (layout.isCompressed()) {
        // An empty picture keeps the present size. This must come before the assignment, since
        // adopt clears compressed_.
        adopt({}, format_);
        compressed_.assign(data.begin(), data.begin() + needed);
        return;
    }
    Picture picture = Picture::filled(width(), height(), {});
    const std::uint8_t* next = data.data();
    for (Color32& pixel : picture.pixels) {
        pixel = layout.unpack(next);
        next += layout.blockBytes;
    }
    adopt(std::move(picture), format_);
}

Bytes Texture2D::rawData() {
    const FormatLayout& layout = layoutOf(format_);
    // Compressed data is returned as it is. Once it is no longer readable, the call below throws.
    if (isReadable_ && !compressed_.empty()) {
        return copyOf(compressed_);
    }
    const Picture& picture = readablePicture();
    const Bytes data = Bytes::ofLength(layout.byteCount(width(), height()));
    std::uint8_t* next = data.data();
    for (const Color32 pixel : picture.pixels) {
        layout.pack(pixel, next);
        next += layout.blockBytes;
    }
    return data;
}

Color Texture2D::getPixel(int x, int y) {
    return readablePicture().at(wrapped(x, width(), wrapMode()), wrapped(y, height(), wrapMode())).toColor();
}

Color Texture2D::getPixelBilinear(float u, float v) {
    // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 2 - 0.5 = 1.5, an even mix of
    // pixels 1 and 2. At u = 0 the left neighbour is -1, which getPixel wraps or clamps.
    const Vector2 point = scaled(Vector2{u, v}, size()) - Vector2{0.5f, 0.5f};
    const int left = floorToInt(point.x);
    const int bottom = floorToInt(point.y);
    const auto alongRow = [&](int y) {
        return lerp(getPixel(left, y), getPixel(wrappingAdd(left, 1), y), point.x - std::floor(point.x));
    };
    return lerp(alongRow(bottom), alongRow(wrappingAdd(bottom, 1)), point.y - std::floor(point.y));
}

void Texture2D::setPixel(int x, int y, Color color) {
    const Color32 pixel = Color32::from(color);
    setPixels32({wrapped(x, width(), wrapMode()), wrapped(y, height(), wrapMode()), 1, 1}, {&pixel, 1});
}

const Picture& Texture2D::pixels() {
    return readablePicture();
}

std::vector<Color> Texture2D::getPixels(PixelRect block) {
    const Picture part = readablePicture().cut(block);
    std::vector<Color> colors(part.pixels.size());
    std::ranges::transform(part.pixels, colors.begin(), &Color32::toColor);
    return colors;
}

void Texture2D::setPixels(PixelRect block, std::span<const Color> colors) {
    std::vector<Color32> pixels(colors.size());
    std::ranges::transform(colors, pixels.begin(), &Color32::from);
    setPixels32(block, pixels);
}

void Texture2D::setPixels32(PixelRect block, std::span<const Color32> colors) {
    readablePicture().paste(block, colors);
    conformToFormat(block);
    // Whole rows are noted, however narrow the block. The device sees them after apply.
    changed_.include({block.y, block.y + block.height});
}

void Texture2D::readPixels(Rect source, int x, int y) {
    const PixelRect block = PixelRect::from(source);
    const std::shared_ptr<RenderTexture> target = RenderTexture::active();
    // Reads from the active render texture, or from the screen when there is none. The result
    // stays in memory until apply.
    const Picture picture = target ? target->readBack(block) : Graphics::screenshot().cut(block);
    setPixels32({x, y, block.width, block.height}, picture.pixels);
}

void Texture2D::apply(Readable readable) {
    checkAlive();
    // Merged with rows that were applied earlier but not yet uploaded.
    applied_.include(std::exchange(changed_, {}));
    if (readable == Readable::Drop) {
        isReadable_ = false;
        // Binding uploads the pixels and frees them at once. Without a window, the first later
        // bind does so.
        if (Window::isOpen()) {
            bind();
        }
    }
}

Picture Texture2D::readBack(PixelRect block) {
    // Works for unreadable textures too, because the device still has their pixels.
    return picture_.pixels.empty() || deviceIsAhead_ ? Texture::readBack(block) : picture_.cut(block);
}

void Texture2D::adopt(Picture picture, TextureFormat format) {
    const bool keepsSize = picture.pixels.empty();
    // Drops the device copy, so the next bind uploads everything and the row spans can be emptied
    // below. The size is read before the picture is moved.
    setSize(keepsSize ? width() : picture.width, keepsSize ? height() : picture.height);
    format_ = format;
    picture_ = std::move(picture);
    compressed_ = {};
    changed_ = {};
    applied_ = {};
    isReadable_ = true;
    deviceIsAhead_ = false;
}

void Texture2D::checkReadable() const {
    checkAlive();
    if (!isReadable_ || layoutOf(format_).isCompressed()) {
        throw StateError("the texture \"" + name() + "\" is not readable");
    }
}

Picture& Texture2D::readablePicture() {
    checkReadable();
    // The device holds the newer pixels here, so they are fetched before anyone reads or edits the
    // picture.
    if (deviceIsAhead_) {
        picture_ = Texture::readBack(area());
        deviceIsAhead_ = false;
    } else if (picture_.pixels.empty()) {
        picture_ = blankPicture();
    }
    return picture_;
}

Picture Texture2D::blankPicture() const {
    // The negated flag serves as the alpha: 0 for a format with alpha, 1 for one without. A blank
    // texture is thus clear white or opaque white.
    return Picture::filled(width(), height(), Color32::from(Color::white().withAlpha(!layoutOf(format_).hasAlpha)));
}

void Texture2D::conformToFormat(PixelRect block) {
    const FormatLayout& layout = layoutOf(format_);
    if (layout.blockBytes == sizeof(Color32)) {
        return;
    }
    for (int row = block.y; row < block.y + block.height; ++row) {
        for (Color32& pixel : std::span(picture_.pixels).subspan(row * width() + block.x, block.width)) {
            std::uint8_t packed[sizeof(Color32)];
            // Packing and unpacking at once makes the picture in memory show the losses of the
            // format, so getPixel agrees with rawData. Formats as wide as Color32 skip this.
            layout.pack(pixel, packed);
            pixel = layout.unpack(packed);
        }
    }
}

void Texture2D::upload(bool isNew) {
    // Taken in both cases, since a whole upload covers these rows as well.
    const Rows rows = std::exchange(applied_, {});
    if (isNew) {
        uploadWhole();
    } else if (!rows.isEmpty()) {
        // With a width of 8, the rows {2, 5} send three full rows, beginning at pixel 16.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width(), rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture_.pixels[rows.first * width()]);
    }
    // Only now may the pixels go, as the upload above reads them.
    if (!isReadable_) {
        dropPixels();
    }
}

void Texture2D::uploadWhole() {
    if (!compressed_.empty()) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, layoutOf(format_).deviceFormat, width(), height(), 0,
                               static_cast<GLsizei>(compressed_.size()), compressed_.data());
        return;
    }
    // Nothing was written yet, so the device gets the same blank picture that a reader would see.
    if (picture_.pixels.empty()) {
        picture_ = blankPicture();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, picture_.pixels.data());
}

void Texture2D::dropPixels() {
    picture_ = Picture();
    // Moving in a new vector gives the memory back, which clearing would not do.
    compressed_ = std::vector<std::uint8_t>();
}

void Texture2D::releasePayload() {
    dropPixels();
    // The base class frees the device copy and lowers the live count.
    Texture::releasePayload();
}

}  // namespace hollin
