/*
 * Checks the pictures the platform code makes: QR codes, and screenshots saved to the photo album.
 * Codes are judged by an external scanner and by the position of their finder patterns.
 * Screenshots are taken from a small camera with a plain background, so the expected colour is
 * known. For the album, the test plays the part of Java and reports the permission through the
 * proxy that C_PhotoAlbumActivity registers.
 */
#include <cstdlib>

#include "base/files.h"
#include "base/format.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "platform/photo_album.h"
#include "platform/qr_code.h"
#include "platform/screen_capture_to_photo.h"
#include "support/helpers.h"
#include "support/java_host.h"
#include "support/pixels.h"
#include "support/programs.h"
#include "support/script.h"

namespace hollin {
namespace {

// Needs zbarimg to be installed. The raw option leaves the code's type out of the output, so the
// result can be compared with the encoded text directly.
std::string scan(const Picture& picture) {
    replaceFile(scratchPath("code.png"), picture.encodePng());
    return runCommand("zbarimg --quiet --raw --oneshot --nodbus " + scratchPath("code.png"));
}

/// Whether a corner of the code starts with the seven dark modules of a finder pattern, both ways.
bool hasFinder(const Picture& picture, int x, int y, int stepX, int stepY) {
    for (int i = 0; i < 7; ++i) {
        if (picture.at(x + i * stepX, y) != colors::black || picture.at(x, y + i * stepY) != colors::black) {
            return false;
        }
    }
    return true;
}

TEST(QrCode, AScannerReadsItBackAtAnySize) {
    const std::string text = "https://example.com/邀请?code=😀";
    for (const auto& [width, height] : {std::pair{256, 256}, {300, 150}}) {
        const Picture picture = QrcodeUtil::ShowQrCode(text, width, height)->pixels();
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(width, height));
        // Pure black and white means that no module is blended with its neighbour, even in the 300
        // by 150 picture.
        EXPECT_THAT(picture.pixels, testing::Each(testing::AnyOf(colors::black, colors::white)));
        EXPECT_EQ(scan(picture), text);
    }
    EXPECT_EQ(scan({200, 120, QrcodeUtil::GeneQrcode(text, 200, 120).snapshot()}), text);
    // An empty text, one of 3000 bytes (the largest code holds 2953) and a side of 20 pixels for
    // at least 21 modules all give nil. A width of zero raises an error instead.
    Script().run(R"(
        expect(QrcodeUtil.ShowQrCode("", 64, 64), nil)
        expect(QrcodeUtil.ShowQrCode(("x"):rep(3000), 512, 512), nil)
        expect(QrcodeUtil.ShowQrCode("x", 20, 20), nil)
        assert(not pcall(QrcodeUtil.ShowQrCode, "x", 0, 64))
    )");
}

TEST(QrCode, TheTextureIsTurnedByAQuarter) {
    // 21 modules of one pixel each. Upright, the corner without a finder pattern is the lower right one.
    const Picture upright{27, 27, QrcodeUtil::GeneQrcode("x", 27, 27).snapshot()};
    // With 27 pixels the margin is (27 - 21) / 2 = 3, so the modules lie at 3 to 23; with 29 it is
    // 4, and they lie at 4 to 24. Rows count from the bottom, so (23, 23) is the upper right
    // corner.
    EXPECT_TRUE(hasFinder(upright, 23, 23, -1, -1));
    EXPECT_FALSE(hasFinder(upright, 23, 3, -1, 1));
    const Picture turned = QrcodeUtil::ShowQrCode("x", 29, 29)->pixels();
    EXPECT_TRUE(hasFinder(turned, 24, 4, -1, 1));
    EXPECT_FALSE(hasFinder(turned, 24, 24, -1, -1));
}

TEST(QrCode, ThreadedEncodingGivesTheSameTexture) {
    QRCodeTool tool;
    tool.EncodeQRCode("text", {64, 64});
    // The result is handed over while frames run, so waiting without them could hang.
    runFramesUntil([&] { return !tool.isEncodeing(); });
    EXPECT_EQ(tool.GetQRimage()->pixels().pixels, QrcodeUtil::ShowQrCode("text", 64, 64)->pixels().pixels);
}

TEST(Screenshot, ACaptureReadsItsOwnTargetWhereverTheRectangleLies) {
    const Handle<Camera> camera = addPixelCamera(32, 32);
    camera->backgroundColor = {0, 1, 0, 1};
    const auto picture = ScreenCaptureToPhoto::CaptureCamera(*camera, {50, 60, 8.9f, 4});
    // The size is cut to whole pixels, 8 by 4 = 32, and the position outside the 32 by 32 screen
    // does not matter. A width of 0.5 is cut to zero and refused below.
    EXPECT_THAT(picture->pixels().pixels, testing::AllOf(testing::SizeIs(32), testing::Each(IsColor(colors::green))));
    EXPECT_FALSE(camera->targetTexture || RenderTexture::active());
    EXPECT_THROW(ScreenCaptureToPhoto::CaptureCamera(*camera, {0, 0, 0.5f, 4}), ArgumentError);
}

TEST(Screenshot, WaitsForThePermissionAndIsThenSavedOnce) {
    // The file name contains local time, so the zone is pinned along with the clock.
    setenv("TZ", "UTC", 1);
    tzset();
    const JavaHost host;
    addPixelCamera(32, 16)->backgroundColor = {1, 0, 0, 1};
    Application::facts().productName = "P";
    Time::setWallClock(1'709'647'629'000'000);
    const auto report = [&](int type, const std::string& name, const std::vector<std::string>& texts) {
        host.callBack(host.proxyOf("com.vobrik.common.PhotoAlbum.C_PhotoTools"), "onCallback", {type, name, texts});
    };
    const LogRecorder log;
    // Registers the proxy that report looks up, so it must come first.
    C_PhotoAlbumActivity::GetInstamce();
    report(1, "", {"1"});
    EXPECT_TRUE(C_PhotoAlbumActivity::isPermit);
    report(0, "permit", {});

    Script().run("ScreenCaptureToPhoto.S_ScreenCaptureToPhoto()");
    // An answer other than the permission must not trigger the save. The capture has meanwhile
    // called S_init a second time.
    report(100, "imagePath", {"1"});
    EXPECT_THAT(listFiles(scratchPath("album")), IsEmpty());
    EXPECT_THAT(host.takeCalls(), Contains(HasSubstr("S_init")).Times(2));

    // The permission is reported twice, but the picture may be saved and announced just once.
    report(1, "permit", {"1"});
    report(1, "permit", {"1"});
    const std::string path = scratchPath("album/P_账号截图_2024.03.05_14.07.09.png");
    EXPECT_THAT(host.takeCalls(), ElementsAre(HasSubstr(concat("S_refreshImagePath('", path, "')"))));
    // These bytes open a JPEG, whatever the name's ending says. That format is lossy, hence the
    // tolerance of 4 in the colour check.
    EXPECT_THAT(readTextFile(path), testing::StartsWith("\xFF\xD8"));
    EXPECT_THAT(ScreenCaptureToPhoto::GetPicture(path)->pixels().at(31, 15), IsColor(colors::red, 4));

    ScreenCaptureToPhoto::S_SavePic(solidTexture(colors::blue), "now");
    EXPECT_EQ(listFiles(scratchPath("album")).size(), 2u);
    // A name that leads out of the album folder ends in the last of the logged errors.
    ScreenCaptureToPhoto::S_SavePic(solidTexture(colors::blue), "../outside");
    const std::string noListener = "回调事件...未设置.............";
    EXPECT_THAT(log.errors(), ElementsAre(noListener, noListener, testing::StartsWith("图片保存出错..")));
}

}  // namespace
}  // namespace hollin
