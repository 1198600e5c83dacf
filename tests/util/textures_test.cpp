#include <map>

#include "base/files.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "util/image_download.h"
#include "util/texture_helpers.h"
#include "util/tools.h"

namespace hollin {
namespace {

using TexturePointer = C_Texture2D::TexturePointer;

/// A pixel whose red tells its column and whose green its row.
Color32 pixelAt(int column, int row) {
    return {static_cast<std::uint8_t>(30 * column), static_cast<std::uint8_t>(60 * row), 0, 200};
}

TexturePointer grid() {
    Picture picture{4, 4};
    for (int i = 0; i < 16; ++i) {
        picture.pixels.push_back(pixelAt(i % 4, i / 4));
    }
    const auto texture = std::make_shared<Texture2D>(picture);
    texture->apply();
    return texture;
}

TEST(UtilTextures, ConversionsTakeTheRightPixels) {
    const TexturePointer source = grid();
    EXPECT_THAT(C_Texture2D::S_压缩尺寸(*source, {2, 2})->pixels().pixels,
                ElementsAre(pixelAt(0, 0), pixelAt(2, 0), pixelAt(0, 2), pixelAt(2, 2)));

    const std::shared_ptr<Sprite> sprite = Sprite::create(source, {1, 3, 2, 1});
    const TexturePointer cut = C_Texture2D::S_SpriteToTexture2D(*sprite);
    EXPECT_THAT(cut->pixels().pixels, ElementsAre(pixelAt(1, 3), pixelAt(2, 3)));
    EXPECT_EQ(cut->filterMode(), FilterMode::Point);

    const std::shared_ptr<Sprite> grey = C_Texture2D::S_图片灰度化(*sprite);
    EXPECT_EQ(grey->texture()->pixels().at(1, 2), (Color32{50, 50, 50, 200}));
    EXPECT_EQ(grey->pivot(), (Vector2{1, 1}));

    EXPECT_EQ(C_Texture2D::S_复制图片(nullptr), nullptr);
    EXPECT_EQ(C_Texture2D::S_复制图片(source)->pixels().pixels, source->pixels().pixels);
    EXPECT_NEAR(C_Texture2D::S_变色(0).b, 0.866, 1e-3);
    EXPECT_NEAR(C_Texture2D::S_变色(-1).r, -0.8415, 1e-3);
}

TEST(UtilTextures, ARenderTextureIsReadBackAndStaysTheTarget) {
    const auto target = std::make_shared<RenderTexture>(4, 4);
    Graphics::blit(*grid(), *target);
    EXPECT_EQ(C_Texture2D::S_转换格式(*target)->pixels().pixels, grid()->pixels().pixels);
    EXPECT_THAT(C_Texture2D::S_屏幕区域截图({3, 1, 1.9f, 2})->pixels().pixels,
                ElementsAre(pixelAt(3, 1), pixelAt(3, 2)));
}

TEST(UtilTextures, AFileThatCannotBeReadArrivesAbsentWithItsIndex) {
    const LogRecorder log;
    C_Texture2D::S_SaveTexture(*grid(), scratchPath("good.png"));
    replaceFile(scratchPath("bad.png"), "no picture");
    std::map<int, TexturePointer> arrived;
    C_Texture2D::S_加载多张图片(*C_Tools::mono(),
                                {scratchPath("missing.png"), scratchPath("good.png"), scratchPath("bad.png")},
                                [&](TexturePointer texture, int index) { arrived[index] = texture; });
    runFramesUntil([&] { return arrived.size() == 3; });
    EXPECT_EQ(arrived[0], nullptr);
    EXPECT_EQ(required(arrived[1]).pixels().pixels, grid()->pixels().pixels);
    EXPECT_EQ(arrived[2], nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST(UtilTextures, OnlyAGoodDownloadReachesTheCallbackAndAMissingOneHoldsLittle) {
    const LogRecorder log;
    HttpPeer peer;
    peer.serve("/good", grid()->encodeToPng());
    peer.serve("/bad", "no picture");
    peer.answer("/missing", {{.status = 404, .body = std::string(1 << 16, 'e'), .fault = "flood"}});
    std::vector<int> widths;
    for (const char* path : {"/good", "/bad", "/missing"}) {
        C_下载::S_Get()->S_下载图片([&](TexturePointer texture) { widths.push_back(texture->width()); },
                                    peer.url(path));
    }
    runFramesUntil([&] { return widths.size() + log.errors().size() == 3; });
    EXPECT_THAT(widths, ElementsAre(4));
    EXPECT_THAT(log.errors(), testing::UnorderedElementsAre("访问web_加载出错: " + peer.url("/bad"),
                                                            HasSubstr("访问web_出错:HTTP/1.1 404 Not Found")));
    EXPECT_LT(peer.flooded(), 16 << 20) << "a missing picture's endless page ends once its first bytes are in";
}

}  // namespace
}  // namespace hollin
