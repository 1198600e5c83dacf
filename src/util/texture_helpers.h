#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/color.h"
#include "base/shapes.h"

namespace hollin {

class Component;
class RenderTexture;
class Sprite;
class Texture2D;

/// Conversions of textures and sprites, in memory. Each result is a new texture, already applied; a source must be
/// readable.
class C_Texture2D {
public:
    using TexturePointer = std::shared_ptr<Texture2D>;

    /// A rectangle of the active render target.
    static TexturePointer S_屏幕区域截图(Rect z矩形);

    /// Leaves the render texture as the active target.
    static TexturePointer S_转换格式(RenderTexture& renderTexture);

    /// Resizes by the nearest neighbour.
    static TexturePointer S_压缩尺寸(Texture2D& texture2d, Vector2 size);

    /// Absent for an absent texture.
    static TexturePointer S_复制图片(const TexturePointer& Tex0);

    /// The sprite form takes the whole texture, not only the sprite's rectangle.
    static TexturePointer S_图片灰度化(Texture2D& o_贴图2dy);
    static std::shared_ptr<Sprite> S_图片灰度化(const Sprite& o_贴图2dy);

    static void S_SaveTexture(Texture2D& texture2d, const std::string& fullPath);

    /// Decodes a PNG or a JPEG, which sets the size. Other bytes are logged and give a blank texture of the given size.
    static TexturePointer S_GetTexture2d(ByteView bytes, int width, int height);

    /// Reads image files in routines on `mono`. `dd` gets each texture with its index, in the order of completion; for
    /// a file that cannot be read, the texture is absent and an error is logged.
    static void S_加载多张图片(Component& mono, const std::vector<std::string>& paths,
                               const Callback<void(TexturePointer, int)>& dd);

    /// A rainbow that repeats every pi.
    static Color S_变色(float ff);

    /// The pivot lies one pixel from the lower left corner.
    static std::shared_ptr<Sprite> S_Texture2DToSprite(TexturePointer tt);

    /// The sprite's rectangle alone, clamped and point-filtered. Its texture need not be readable.
    static TexturePointer S_SpriteToTexture2D(const Sprite& sprite);
};

}  // namespace hollin
