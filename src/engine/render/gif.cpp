#include "engine/render/gif.h"

#include <utility>

// The picture library decodes each image, but the animation is put together here: the library's own way has no bound
// on memory, and reads outside its buffer when a frame restores the one before.

namespace hollin {
namespace {

constexpr std::size_t largestFrameCount = 4096;
constexpr int extensionMark = 0x21;
constexpr int imageMark = 0x2C;
constexpr int endMark = 0x3B;
constexpr int controlLabel = 0xF9;
constexpr int hasPalette = 0x80;
constexpr int paletteSizeBits = 0x07;
constexpr Color32 transparent{0, 0, 0, 0};

/// What becomes of a frame's rectangle when its time is over.
enum Disposal { Erase = 2, Restore = 3 };

/// What the control extension says of the next image.
struct Control {
    int disposal = 0;
    int delayMilliseconds = 0;
    std::string block;  ///< As it stands in the file, since it also names the transparent colour.
};

class GifReader {
public:
    explicit GifReader(ByteView file) : rest_(textOf(file)) {}

    std::vector<GifFrame> readAll() {
        readScreen();
        // Many files lack the end mark.
        while (!rest_.empty() && rest_.front() != endMark) {
            const int mark = readByte();
            if (mark == imageMark) {
                readImage();
            } else if (mark == extensionMark) {
                readExtension();
            } else {
                fail();
            }
        }
        if (frames_.empty()) {
            fail();
        }
        return std::move(frames_);
    }

private:
    [[noreturn]] static void fail() { throw FormatError("the data is not a GIF, or is damaged"); }

    std::string_view take(std::size_t count) {
        if (count > rest_.size()) {
            fail();
        }
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    std::string_view takenSince(std::string_view earlier) const {
        return earlier.substr(0, earlier.size() - rest_.size());
    }

    int readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    int readShort() {
        const int low = readByte();
        return low | readByte() << 8;
    }

    std::string_view takePalette(int flags) { return take(flags & hasPalette ? 6 << (flags & paletteSizeBits) : 0); }

    void skipDataBlocks() {
        while (const int length = readByte()) {
            take(length);
        }
    }

    void readScreen() {
        if (!take(6).starts_with("GIF8")) {
            fail();
        }
        const int width = readShort();
        canvas_ = Picture::filled(width, readShort(), transparent);
        screenFlags_ = readByte();
        take(2);
        palette_ = takePalette(screenFlags_);
    }

    void readExtension() {
        const std::string_view start = rest_;
        if (readByte() != controlLabel) {
            skipDataBlocks();
            return;
        }
        if (readByte() != 4) {
            fail();
        }
        control_.disposal = readByte() >> 2 & 7;
        control_.delayMilliseconds = readShort() * 10;
        take(1);
        skipDataBlocks();
        control_.block = static_cast<char>(extensionMark) + std::string(takenSince(start));
    }

    void readImage() {
        const int left = readShort();
        const int top = readShort();
        const std::string_view start = rest_;
        const int width = readShort();
        const int height = readShort();
        takePalette(readByte());
        take(1);
        skipDataBlocks();

        const PixelRect block{left, canvas_.height - top - height, width, height};
        const bool fits = left + width <= canvas_.width && block.y >= 0;
        const std::size_t count = frames_.size() + 1;
        if (!fits || count > largestFrameCount || count * canvas_.pixels.size() > Picture::largestArea) {
            throw FormatError("the frames of the GIF are too many or too large");
        }
        addFrame(block, decodeAlone(takenSince(start)));
        control_ = {};
    }

    /// `image` runs from the size of an image to the end of its data. It is decoded as a file of just that size.
    Picture decodeAlone(std::string_view image) const {
        std::string file = "GIF89a";
        file += image.substr(0, 4);
        file += {static_cast<char>(screenFlags_), 0, 0};
        file += palette_;
        file += control_.block;
        file += {imageMark, 0, 0, 0, 0};
        file += image;
        file += static_cast<char>(endMark);
        return Picture::decode(viewOf(file));
    }

    void addFrame(PixelRect block, Picture image) {
        Picture beneath = canvas_.cut(block);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            image.pixels[i] = image.pixels[i].a == 0 ? beneath.pixels[i] : image.pixels[i];
        }
        canvas_.paste(block, image.pixels);
        frames_.push_back({canvas_, control_.delayMilliseconds});
        if (control_.disposal == Erase) {
            std::ranges::fill(beneath.pixels, transparent);
        }
        if (control_.disposal == Erase || control_.disposal == Restore) {
            canvas_.paste(block, beneath.pixels);
        }
    }

    std::string_view rest_;
    int screenFlags_ = 0;
    std::string_view palette_;
    Control control_;
    Picture canvas_;
    std::vector<GifFrame> frames_;
};

}  // namespace

std::vector<GifFrame> decodeGif(ByteView file) {
    return GifReader(file).readAll();
}

}  // namespace hollin
