/*
 * Binds textures, render textures, sprites and atlases to script names. describeTextures is the
 * entry point and goes from the general to the particular: the formats, then Texture, then
 * Texture2D and RenderTexture, which name Texture as their base, and finally the sprites. The free
 * functions ahead of the registrations adapt script arguments, turning four integers into an area
 * or a boolean into a Readable.
 */
#include "binding/registry.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_atlas.h"

namespace hollin {
namespace {

// The flag is the reverse of readability: true drops the pixels and false keeps them. LoadImage
// and Apply share this, and both default to false, so pixels are kept unless a script asks
// otherwise.
Readable readableUnless(bool dropsPixels) {
    return dropsPixels ? Readable::Drop : Readable::Keep;
}

// The braces build the area in the order x, y, width, height, so {2, 3, 4, 5} starts at column 2
// and row 3 and covers 4 by 5 pixels, which makes 20 colors.
Array<Color> getBlock(Texture2D& self, int x, int y, int width, int height) {
    return self.getPixels({x, y, width, height});
}

// Passes the colors on without comparing their number with width times height. Any check of that
// is up to setPixels.
void setBlock(Texture2D& self, int x, int y, int width, int height, const std::vector<Color>& colors) {
    self.setPixels({x, y, width, height}, colors);
}

// A `file` that tests false gives false at once, and the texture is not touched because && stops
// there. Scripts therefore see a missing file as a failed load, not as an error.
bool loadImage(Texture2D& self, const Bytes& file, bool dropsPixels) {
    return file && self.loadImage(file, readableUnless(dropsPixels));
}

void describeFormats(Registry& registry) {
    registry.enumeration<FilterMode>("QuarlEngine.FilterMode",
                                     {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
    registry.enumeration<TextureWrapMode>("QuarlEngine.TextureWrapMode",
                                          {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});
    using enum TextureFormat;
    // Takes the script name from nameOf, so a format has the same name in scripts as in the engine
    // and the two cannot drift apart.
    const auto named = [](TextureFormat format) { return std::pair(nameOf(format), format); };
    // A format missing from this list has no name in scripts, so a new TextureFormat has to be
    // added here as well.
    registry.enumeration<TextureFormat>(
        "QuarlEngine.TextureFormat",
        {named(Alpha8), named(ARGB4444), named(RGB24), named(RGBA32), named(ARGB32), named(RGB565), named(DXT1),
         named(DXT5), named(RGBA4444), named(BGRA32), named(ETC_RGB4), named(ETC2_RGB), named(ETC2_RGBA8),
         named(ASTC_4x4), named(ASTC_5x5), named(ASTC_6x6), named(ASTC_8x8)});
}

void describeTexture2D(Registry& registry) {
    // GetPixels and SetPixels each have two forms under one name: without a block they cover
    // self.area(), otherwise they go through getBlock and setBlock. LoadRawTextureData wraps its
    // parameter in Required, unlike LoadImage, which answers false when there is no data. The
    // constructor's format may be left out, so a width and height of 64 give a 64 by 64 texture in
    // RGBA32.
    registry.object<Texture2D, Texture>("QuarlEngine.Texture2D")
        .constructor<int, int, TextureFormat>("width, height, format")
        .defaults(TextureFormat::RGBA32)
        .property<&Texture2D::format>("format")
        .property<&Texture2D::isReadable>("isReadable")
        .function<&loadImage>("LoadImage", "file, dropsPixels")
        .defaults(false)
        .function<[](Texture2D& self, Required<Bytes> data) { self.loadRawData(data.value); }>("LoadRawTextureData",
                                                                                               "data")
        .function<&Texture2D::rawData>("GetRawTextureData")
        .function<&Texture2D::getPixel>("GetPixel", "x, y")
        .function<&Texture2D::getPixelBilinear>("GetPixelBilinear", "u, v")
        .function<&Texture2D::setPixel>("SetPixel", "x, y, color")
        .function<[](Texture2D& self) { return Array<Color>(self.getPixels(self.area())); }>("GetPixels")
        .function<&getBlock>("GetPixels", "x, y, width, height")
        .function<[](Texture2D& self, const std::vector<Color>& all) { self.setPixels(self.area(), all); }>("SetPixels",
                                                                                                            "colors")
        .function<&setBlock>("SetPixels", "x, y, width, height, colors")
        .function<&Texture2D::readPixels>("ReadPixels", "source, x, y")
        .function<[](Texture2D& self, bool dropsPixels) { self.apply(readableUnless(dropsPixels)); }>("Apply",
                                                                                                      "dropsPixels")
        .defaults(false)
        .function<&Texture2D::encodeToPng>("EncodeToPNG")
        .function<&Texture2D::encodeToJpeg>("EncodeToJPG", "quality")
        .defaults(75);
}

/// A sprite has no meaning without its texture, so nil is refused before the call.
std::shared_ptr<Sprite> createSprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                     Vector4 border) {
    // Sprite::create takes shared ownership, while the binding hands over a plain reference.
    // sharedOf gets the shared pointer that belongs to the texture.
    return Sprite::create(sharedOf(texture), rect, pivot, pixelsPerUnit, border);
}

void describeSprites(Registry& registry) {
    // The three defaults fill pivot, pixelsPerUnit and border, so a call with just a texture and a
    // rect gets the pivot (0.5, 0.5), the usual scale and a border of zeros. rect and textureRect
    // read the same getter and so cannot differ.
    registry.object<Sprite, Asset>("QuarlEngine.Sprite")
        .function<&createSprite>("Create", "texture, rect, pivot, pixelsPerUnit, border")
        .defaults(Vector2{0.5f, 0.5f}, Sprite::usualPixelsPerUnit, Vector4())
        .property<&Sprite::texture>("texture")
        .property<&Sprite::rect>("rect")
        .property<&Sprite::rect>("textureRect")
        .property<&Sprite::pivot>("pivot")
        .property<&Sprite::border>("border")
        .property<&Sprite::pixelsPerUnit>("pixelsPerUnit")
        .property<&Sprite::bounds>("bounds")
        .function<&Sprite::overrideGeometry>("OverrideGeometry", "vertices, triangles")
        .function<&Sprite::overridePhysicsShape>("OverridePhysicsShape", "polygons");
    registry.object<SpriteAtlas, Asset>("QuarlEngine.SpriteAtlas")
        .property<&SpriteAtlas::spriteCount>("spriteCount")
        .function<&SpriteAtlas::getSprite>("GetSprite", "name")
        .function<&SpriteAtlas::getSprites>("GetSprites");
}

}  // namespace

void describeTextures(Registry& registry) {
    describeFormats(registry);
    // The size is read-only, while the filter and wrap modes go through setters. What is
    // registered here belongs to the base class of both Texture2D and RenderTexture.
    registry.object<Texture, Asset>("QuarlEngine.Texture")
        .staticProperty<&Texture::liveCount>("liveCount")
        .property<&Texture::width>("width")
        .property<&Texture::height>("height")
        .property<&Texture::texelSize>("texelSize")
        .property<&Texture::filterMode, &Texture::setFilterMode>("filterMode")
        .property<&Texture::wrapMode, &Texture::setWrapMode>("wrapMode");
    describeTexture2D(registry);
    // `active` is a property of the class, not of one render texture, and scripts can assign it.
    // The depth defaults to 0 bits when just a width and height are given.
    registry.object<RenderTexture, Texture>("QuarlEngine.RenderTexture")
        .constructor<int, int, int>("width, height, depthBits")
        .defaults(0)
        .staticProperty<&RenderTexture::active, &RenderTexture::setActive>("active")
        .property<&RenderTexture::depthBits>("depth")
        .function<&RenderTexture::release>("Release");
    describeSprites(registry);
}

}  // namespace hollin
