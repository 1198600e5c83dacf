/*
 * Copies, resizes, recolours, loads and saves textures, and converts between textures and sprites.
 * Most pixel work happens on a `Picture` in memory, which `textureOf` then turns into a new,
 * applied texture, so the source's pixels are not changed. Screen captures instead read from
 * whichever render target is active, so the target has to be set first. File loading runs in
 * routines and reports through a callback.
 */
#include "util/texture_helpers.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/web/web_request.h"

namespace hollin {
namespace {

using TexturePointer = C_Texture2D::TexturePointer;

TexturePointer textureOf(Picture picture, TextureFormat format = TextureFormat::ARGB32) {
    const auto texture = std::make_shared<Texture2D>(std::move(picture), format);
    texture->apply();
    return texture;
}

int nearestSource(int target, float targetSize, int sourceSize) {
    // The small offsets keep a quotient that should be whole from rounding down to the index
    // below. Shrinking 4 pixels to 2 takes source pixels 0 and 2. The upper limit keeps the index
    // inside the source.
    return std::min(floorToInt((target + 0.001f) / (targetSize + 0.001f) * sourceSize), sourceSize - 1);
}

// The path and the callback are taken by value because the routine goes on after its caller has
// returned, when references could dangle.
Routine loadImageFile(std::string path, int index, Callback<void(TexturePointer, int)> receive) {
    const WebRequest request = WebRequest::get("file://" + path);
    co_await request;
    TexturePointer texture;
    try {
        if (!request.reply().ok()) {
            // A failed request takes the same way out as a failed decoding: it is logged below and
            // the texture stays null.
            throw IoError(request.reply().error);
        }
        texture = Texture2D::decode(request.reply().data);
    } catch (const Error& error) {
        Log::error("The image " + quotedExcerptOf(path) + " cannot be read: " + error.what());
    }
    // This stands outside the try block, so it runs after a failure too, and an error thrown by
    // the callback is not logged as an unreadable image.
    receive(texture, index);
}

}  // namespace

TexturePointer C_Texture2D::S_屏幕区域截图(Rect z矩形) {
    const PixelRect block = PixelRect::from(z矩形);
    const auto texture = std::make_shared<Texture2D>(block.width, block.height, TextureFormat::ARGB32);
    texture->readPixels(z矩形, 0, 0);
    texture->apply();
    return texture;
}

TexturePointer C_Texture2D::S_转换格式(RenderTexture& renderTexture) {
    // The capture reads the active target, so this must come first.
    RenderTexture::setActive(sharedOf(renderTexture));
    return S_屏幕区域截图(renderTexture.area().toRect());
}

TexturePointer C_Texture2D::S_压缩尺寸(Texture2D& texture2d, Vector2 size) {
    const Picture& source = texture2d.pixels();
    // The new picture has whole dimensions, but the scale below uses the size as given, fraction
    // included.
    Picture resized = Picture::filled(truncateToInt(size.x), truncateToInt(size.y), {});
    auto pixel = resized.pixels.begin();
    for (int row = 0; row < resized.height; ++row) {
        const int sourceRow = nearestSource(row, size.y, source.height);
        for (int column = 0; column < resized.width; ++column) {
            *pixel++ = source.at(nearestSource(column, size.x, source.width), sourceRow);
        }
    }
    return textureOf(std::move(resized));
}

TexturePointer C_Texture2D::S_复制图片(const TexturePointer& Tex0) {
    // The copy is ARGB32 whatever the source's format.
    return isPresent(Tex0) ? textureOf(Tex0->pixels()) : nullptr;
}

TexturePointer C_Texture2D::S_图片灰度化(Texture2D& o_贴图2dy) {
    Picture picture = o_贴图2dy.pixels();
    for (Color32& pixel : picture.pixels) {
        const Color color = pixel.toColor();
        // The three channels weigh the same, so pure red, green and blue all become the same grey,
        // a third of full brightness. Alpha is kept.
        const float grey = (color.r + color.g + color.b) / 3;
        pixel = Color32::from({grey, grey, grey, color.a});
    }
    return textureOf(std::move(picture), TextureFormat::RGBA32);
}

std::shared_ptr<Sprite> C_Texture2D::S_图片灰度化(const Sprite& o_贴图2dy) {
    return S_Texture2DToSprite(S_图片灰度化(required(o_贴图2dy.texture(), "the sprite's texture")));
}

void C_Texture2D::S_SaveTexture(Texture2D& texture2d, const std::string& fullPath) {
    // Encoding finishes before the file is touched, so an error there leaves the old file in
    // place.
    replaceFile(fullPath, texture2d.encodeToPng());
}

TexturePointer C_Texture2D::S_GetTexture2d(ByteView bytes, int width, int height) {
    const auto texture = std::make_shared<Texture2D>(width, height);
    if (!texture->loadImage(bytes)) {
        Log::error("S_GetTexture2d: the bytes are no picture");
    }
    // After a failure the caller still gets a texture, not null; only the log tells the
    // difference.
    return texture;
}

void C_Texture2D::S_加载多张图片(Component& mono, const std::vector<std::string>& paths,
                                 const Callback<void(TexturePointer, int)>& dd) {
    for (int index = 0; index < std::ssize(paths); ++index) {
        mono.startRoutine(loadImageFile(paths[index], index, dd));
    }
}

Color C_Texture2D::S_变色(float ff) {
    // The channels are the same curve, shifted by two thirds of pi each. For `ff` from 0 up, the
    // remainder lies between 0 and pi, where the sine is not negative. At 0, red is 0 and green
    // and blue are both about 0.87.
    const auto channel = [ff](float phase) { return std::sin(std::fmod(ff + phase, pi)); };
    return {channel(0), channel(2.0943952f), channel(4.1887903f), 1};
}

std::shared_ptr<Sprite> C_Texture2D::S_Texture2DToSprite(TexturePointer tt) {
    const Texture2D& texture = required(tt, "the texture");
    // The pivot is a fraction of the sprite's size, so one texel's share of the texture puts it
    // one pixel in.
    return Sprite::create(tt, texture.area().toRect(), texture.texelSize());
}

TexturePointer C_Texture2D::S_SpriteToTexture2D(const Sprite& sprite) {
    Texture2D& atlas = required(sprite.texture(), "the sprite's texture");
    const TexturePointer texture = textureOf(atlas.readBack(PixelRect::from(sprite.rect())));
    // Clamping keeps samples at an edge from wrapping round to the opposite side.
    texture->setWrapMode(TextureWrapMode::Clamp);
    texture->setFilterMode(FilterMode::Point);
    return texture;
}

}  // namespace hollin
