/*
 * Checks textures, render targets and sprites against exact pixels, both in the memory copy and in
 * what the device holds. Pictures come from a small PNG or from the four-colour helper, and their
 * rows count from the bottom. setPixel and loadRawData change the memory copy, apply carries it to
 * the device, and readBack fetches the device's pixels. Where a test passes Readable::Drop, the
 * memory copy is gone, so what it reads back afterwards can only come from the device.
 */
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/window.h"
#include "support/helpers.h"
#include "support/pixels.h"

namespace hollin {
namespace {

using namespace colors;

/// Written by another encoder: red and green in the top row, blue and half-transparent white below.
Bytes foreignPng() {
    return fromHex(
        "89504e470d0a1a0a0000000d494844520000000200000002080600000072b60d240000001349444154"
        "789c63f8cfc0f01f0c8134083400004949097828a0db770000000049454e44ae426082");
}

TEST(Texture, DecodesPicturesWithRowZeroAtTheBottomAndEncodesThemBack) {
    const auto texture = Texture2D::decode(foreignPng());
    const std::vector<Color32> expected{blue, {255, 255, 255, 128}, red, green};
    EXPECT_EQ(texture->pixels().pixels, expected);
    EXPECT_EQ(texture->format(), TextureFormat::ARGB32);
    EXPECT_EQ(Picture::decode(texture->encodeToPng()).pixels, expected);

    // Each colour fills a 16 by 16 square, so the samples at 4 and 28 lie away from the edges
    // where JPEG blurs, and the tolerance of 8 covers its remaining loss. JPEG has no alpha, hence
    // RGB24.
    ASSERT_TRUE(texture->loadImage(fourColorPicture(16).encodeJpeg(95)));
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->format(), TextureFormat::RGB24);
    EXPECT_THAT(texture->pixels().at(4, 4), IsColor(red, 8));
    EXPECT_THAT(texture->pixels().at(4, 28), IsColor(blue, 8));
    EXPECT_FALSE(Window::isOpen());
}

TEST(Texture, KeepsItsPictureWhenTheNewOneIsDamaged) {
    const auto texture = fourColorTexture();
    const Bytes png = foreignPng();
    // The change needs a copy because png is still read for the shortened case. Bytes 16 to 19 of
    // a PNG hold the width, high byte first, so 0x7F at 17 turns 2 into 0x7F0002, or 8323074
    // pixels.
    const Bytes huge = copyOf(png);
    huge[17] = 0x7F;
    for (const ByteView bad : {ByteView(), viewOf("no picture"), ByteView(png).first(45), ByteView(huge)}) {
        EXPECT_FALSE(texture->loadImage(bad));
    }
    EXPECT_EQ(texture->pixels().pixels, fourColorPicture().pixels);
}

// Two-byte pixels are stored low byte first. For code 2, 23 41 is 0x4123: alpha 4, red 1, green 2,
// blue 3, each digit doubled, so 4 becomes 0x44. For code 7, 10 f8 is 0xF810: five red bits set,
// six green bits clear and blue 16 of 31, which widens to 132.
TEST(Texture, ReadsRawDataByItsFormatNumber) {
    const struct {
        int code;
        const char* pixel;
        Color32 expected;
    } cases[] = {
        {1, "44", {255, 255, 255, 0x44}},
        {2, "23 41", {0x11, 0x22, 0x33, 0x44}},
        {3, "11 22 33", {0x11, 0x22, 0x33, 255}},
        {4, "11 22 33 44", {0x11, 0x22, 0x33, 0x44}},
        {5, "44 11 22 33", {0x11, 0x22, 0x33, 0x44}},
        {7, "10 f8", {255, 0, 132, 255}},
        {13, "34 12", {0x11, 0x22, 0x33, 0x44}},
        {14, "33 22 11 44", {0x11, 0x22, 0x33, 0x44}},
    };
    for (const auto& c : cases) {
        Texture2D texture(1, 1, textureFormatOf(c.code));
        texture.loadRawData(fromHex(c.pixel));
        EXPECT_EQ(texture.pixels().at(0, 0), c.expected) << c.code;
        EXPECT_EQ(texture.rawData().snapshot(), fromHex(c.pixel).snapshot()) << c.code;
    }
    EXPECT_EQ(errorOf([] { textureFormatOf(99); }), "unknown texture format 99");
    EXPECT_THAT(errorOf([] { Texture2D(2, 2).loadRawData(Bytes::ofLength(15)); }), HasSubstr("needs 16 bytes, not 15"));
    EXPECT_THAT(errorOf([] { Texture2D(0, 2); }), HasSubstr("0x2"));
}

// In the DXT1 block the first colour, 0xF800 stored low byte first, is red, and the zero indices
// pick it for the whole block. The ASTC block holds a single colour as four 16-bit channels: 0,
// 0xFFFF, 0, 0xFFFF.
TEST(Texture, TheDeviceDecodesCompressedBlocks) {
    const struct {
        TextureFormat format;
        const char* block;
        Color32 expected;
    } cases[] = {
        {TextureFormat::DXT1, "00f8 0000 00000000", red},
        // Both halves have the base colour 0x884400, and every pixel adds the smallest step of 2.
        {TextureFormat::ETC_RGB4, "88 44 00 00 00000000", {0x8A, 0x46, 0x02}},
        {TextureFormat::ASTC_4x4, "fcfd ffff ffff ffff 0000 ffff 0000 ffff", green},
    };
    for (const auto& c : cases) {
        Texture2D texture(4, 4, c.format);
        texture.loadRawData(fromHex(c.block));
        texture.apply(Readable::Drop);
        EXPECT_EQ(texture.readBack({1, 2, 1, 1}).at(0, 0), c.expected) << nameOf(c.format);
    }
}

TEST(Texture, SinglePixelsFollowTheWrapModeAndBlocksMustFit) {
    const auto texture = fourColorTexture();
    // Repeating takes x from -1 to 1 and y from 2 to 0, which is the green pixel.
    EXPECT_EQ(texture->getPixel(-1, 2), green.toColor());
    texture->setWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(texture->getPixel(INT32_MIN, 2), blue.toColor());
    // Pixel centres lie at 0.25 and 0.75, so this point is midway between red and green in the
    // bottom row.
    EXPECT_EQ(texture->getPixelBilinear(0.5f, 0.25f), (Color{0.5f, 0.5f, 0, 1}));

    const std::vector<Color32> three(3);
    EXPECT_THROW(texture->setPixels32(texture->area(), three), IndexError);
    // 1 + INT32_MAX overflows an int, so a bounds check cannot rest on that plain sum.
    EXPECT_THROW(texture->getPixels({1, 0, INT32_MAX, 1}), IndexError);
}

TEST(Texture, ShowsChangesOnlyAfterApplyAndCanBeReadBackWithoutItsCopyInMemory) {
    const auto texture = fourColorTexture();
    RenderTexture target(2, 2);
    const auto shownAt = [&](int x, int y) {
        Graphics::blit(*texture, target);
        return target.readBack(target.area()).at(x, y);
    };
    EXPECT_EQ(shownAt(0, 1), blue);
    texture->setPixel(0, 1, Color::white());
    EXPECT_EQ(shownAt(0, 1), blue);
    texture->apply(Readable::Drop);
    EXPECT_EQ(shownAt(0, 1), white);

    EXPECT_THAT(errorOf([&] { texture->getPixel(0, 0); }), HasSubstr("not readable"));
    EXPECT_THAT(texture->readBack({0, 0, 1, 2}).pixels, ElementsAre(red, white));
}

TEST(Texture, CopiesARegionExactlyOnTheDevice) {
    const auto icon = Texture2D::decode(foreignPng(), Readable::Drop);
    const auto page = solidTexture({0, 0, 0, 0}, 8, 8);
    Graphics::copyTexture(*icon, icon->area(), *page, 5, 3);
    EXPECT_EQ(page->readBack({5, 3, 2, 2}).pixels, Picture::decode(foreignPng()).pixels);

    // A later change from memory must not bring back the rows as they were before the copy.
    page->setPixel(0, 3, Color::black());
    page->apply(Readable::Drop);
    // Four copied pixels and the black one make 5. Row 3 holds the black pixel and two copied
    // ones, so uploading it from an outdated memory copy would leave only 3.
    EXPECT_EQ(countPixelsOtherThan({0, 0, 0, 0}, page->readBack(page->area()), page->area()), 5);

    EXPECT_THROW(Graphics::copyTexture(*icon, icon->area(), *page, 7, 0), IndexError);
    // The switch is static and shared by later copies, so it goes off after those that must work.
    Graphics::supportsCopyTexture = false;
    EXPECT_THROW(Graphics::copyTexture(*icon, icon->area(), *page, 0, 0), StateError);
}

TEST(Texture, CountsAsLiveUntilItIsDestroyedOrDropped) {
    const int before = Texture::liveCount();
    auto destroyed = fourColorTexture();
    auto dropped = std::make_shared<RenderTexture>(4, 4);
    EXPECT_EQ(Texture::liveCount(), before + 2);
    // The texture ends here although the shared pointer still holds it, so later use throws.
    // Releasing that pointer must not lower the count a second time.
    destroyNow(destroyed.get());
    EXPECT_THROW(destroyed->pixels(), NullError);
    destroyed = nullptr;
    dropped = nullptr;
    EXPECT_EQ(Texture::liveCount(), before);
}

TEST(Sprite, KnowsItsPlaceInTheTextureAndRefusesOneOutsideIt) {
    const auto texture = solidTexture(red, 100, 50);
    // The pivot is given as a fraction of the sprite and reported in pixels: 1 of height 25 is 25.
    // The border takes 25 pixels off the left and 12.5 off the top, so the inner part starts at 75
    // of 100. At 25 pixels per unit the sprite measures 2 by 1.
    const auto sprite = Sprite::create(texture, {50, 0, 50, 25}, {0, 1}, 25, {25, 0, 0, 12.5f});
    EXPECT_EQ(sprite->pivot(), (Vector2{0, 25}));
    EXPECT_EQ(sprite->innerUv(), (Rect{0.75f, 0, 0.25f, 0.25f}));
    EXPECT_EQ(sprite->bounds(), Bounds::between({0, -1, 0}, {2, 0, 0}));

    // 51 + 50 passes the width of 100 by one. Comparisons with NAN are false, so a check that only
    // looks for too large a value would let it through.
    for (const Rect outside : {Rect{51, 0, 50, 25}, Rect{-1, 0, 5, 5}, Rect{0, 0, NAN, 5}}) {
        EXPECT_THROW(Sprite::create(texture, outside), ArgumentError);
    }
    EXPECT_THROW(Sprite::create(nullptr, {}), NullError);
}

}  // namespace
}  // namespace hollin
