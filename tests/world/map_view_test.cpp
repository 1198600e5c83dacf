/*
 * Shows maps through the map view and checks the drawn pixels, the textures in the plane's slots,
 * the requests sent and the files cached. Blocks get their picture from the cache or from the test
 * server, and until one arrives its slot holds the default tile. Since loading takes place over
 * several frames, the tests first show a map, then run frames until the slots or the log reach an
 * expected state, and only then compare. Further groups cover the decoding of block files, names
 * that lead out of the cache, the end of the view, and games whose shader list lacks what the
 * plane needs.
 */
#include <fstream>

#include "base/text.h"
#include "data/lzma.h"
#include "engine/host/clock.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene.h"
#include "support/map_fixture.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/zip_files.h"
#include "world/navigation/g_map_data.h"
#include "world/view/map_planes.h"
#include "world/view/map_util.h"

namespace hollin {
namespace {

// The side of one block in world units, so a map of 10 by 9 blocks measures 66 by 59.4.
constexpr float side = 6.6f;

/// 24 by 24 RGB pixels. Red and green tell the block's number, and the lower left quarter is also blue.
std::string pixelsOf(int number) {
    std::string pixels;
    for (int i = 0; i < 24 * 24; ++i) {
        // Block 45, for example, has red 13 * 16 = 208 and green 2 * 16 = 32. Numbers 256 apart
        // look alike, so tests that compare pixels must stay below that. The blue quarter reveals
        // a block that is drawn mirrored or turned.
        pixels += {static_cast<char>(number % 16 * 16), static_cast<char>(number / 16 * 16),
                   static_cast<char>(i % 24 < 12 && i / 24 < 12 ? 255 : 0)};
    }
    return pixels;
}

std::string blockFile(int number) {
    // The header has to agree with pixelsOf: hex 18 is 24 for each side, and hex 6c0 is 1728, or
    // 24 * 24 * 3 bytes.
    return concat(textOf(fromHex("71766d70 00 00000003 00000018 00000018 00000000 000006c0")), pixelsOf(number));
}

class MapView : public MapFixture {
protected:
    // The folder is in lower case even for a map installed as "Town", so requests must use the
    // lowered name.
    static std::string target(const std::string& file) { return "/Windows/town/" + file; }

    void serveBlocks(int count) {
        for (int number = 1; number <= count; ++number) {
            server.serve(target(concat("town_", number)), blockFile(number));
        }
    }

    static void cacheBlocks(int count) {
        makeFolders(cached("maps/town"));
        for (int number = 1; number <= count; ++number) {
            // The stream is a temporary, so each file is written out and closed before the next
            // one begins.
            std::ofstream(cached(concat("maps/town/town_", number))) << blockFile(number);
        }
    }

    /// The name of the texture in each slot: "?" for the default tile and "black" for a block without a picture.
    std::vector<std::string> slots() {
        std::vector<std::string> names;
        for (const auto& material : view.map_MultiTexAB()->materials()) {
            // A material only has some of the 32 names, and those it lacks are skipped. The length
            // of the result is therefore the number of slots in use over all materials.
            for (int slot = 0; slot < 32; ++slot) {
                if (const auto texture = material->getTexture("_Texture" + formatNumber(slot, "00"))) {
                    const bool isDefault = texture == MapCreateMgr::defaultTex()->tex;
                    names.push_back(isDefault ? "?" : texture->width() == 1 ? "black" : texture->name());
                    // Every caller thereby also checks that no texture on show has been freed.
                    EXPECT_TRUE(texture->isAlive()) << names.back();
                }
            }
        }
        return names;
    }

    void waitForBlocks() {
        // The window follows the camera a frame late. Without these frames the old, complete
        // window would end the wait at once. The wait itself ends only if every block in the
        // window can be loaded.
        runFrames(2);
        runFramesUntil([this] { return std::ranges::count(slots(), "?") == 0; });
    }

    /// Holds each pixel against the block under it, for a camera at `centre` that sees `halfHeight` up and down.
    static void expectBlocksAround(Vector2 centre, float halfHeight, int columns, int rows) {
        const Picture screen = drawnScreen();
        for (int i = 0; i < screen.width * screen.height; ++i) {
            const Vector2 pixel{i % screen.width + 0.5f, i / screen.width + 0.5f};
            // Turns a pixel into a point on the ground. At 36 pixels for a half height of 6.5, one
            // pixel is 13 / 36 units, or about 0.36.
            const Vector2 ground = centre + (pixel - Screen::size() / 2) * (2 * halfHeight / Screen::size().y);
            // Counts in half blocks, because the colour changes in the middle of a block too.
            // Pixels within 0.03 of such a line are skipped, since filtering or rounding may give
            // them either colour.
            const Vector2 halves = ground / (side / 2);
            if (std::abs(halves.x - std::round(halves.x)) < 0.03f ||
                std::abs(halves.y - std::round(halves.y)) < 0.03f) {
                continue;
            }
            const int x = static_cast<int>(halves.x);
            const int y = static_cast<int>(halves.y);
            // Numbers start at 1 in the top left block, while y grows upwards, hence the turned
            // row. At (31, 32) on a map of 10 by 9, both halves are 9, so column and row are 4 and
            // the block is 1 + 4 + 10 * (9 - 1 - 4) = 45.
            const std::string pixels = pixelsOf(1 + x / 2 + columns * (rows - 1 - y / 2)).substr(0, 2);
            const Color32 expected{viewOf(pixels)[0], viewOf(pixels)[1], std::uint8_t(x % 2 + y % 2 ? 0 : 255)};
            ASSERT_THAT(screen.pixels[i], IsColor(expected)) << "at " << toText(ground);
        }
    }
};

TEST_F(MapView, ServedBlocksLieAtTheirPixelsInEachScreenMode) {
    install("Town", walkMapAround(10, 9));
    serveBlocks(90);
    // The window is 6 by 4 blocks, or 8 by 4 on a wide screen, and upright 4 by 6 or 4 by 8. The
    // camera is over block 45, so the first slot of the 6 by 4 window lies two columns to the left
    // and two rows up, at 45 - 2 - 20 = 23.
    const struct {
        const char* screenType;
        int width, height;
        const char* shader;
        std::size_t slotCount;
        const char* firstSlot;
    } modes[] = {
        {"0", 64, 36, "map/multiTex30_B", 24, "town_23"},
        {"0", 80, 36, "map/multiTex32_B", 32, "town_22"},
        {"1", 36, 80, "map/multiTex30_vB", 24, "town_14"},
        {"1", 26, 80, "map/multiTex32_vB", 32, "town_4"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.shader);
        GameConfig::setConfig("screentype", mode.screenType);
        Screen::setSize(mode.width, mode.height);
        ASSERT_TRUE(show("Town", {31, 32}));
        waitForBlocks();
        EXPECT_EQ(view.map_MultiTexAB()->materials()[1]->shader()->name(), mode.shader);
        EXPECT_EQ(slots().size(), mode.slotCount);
        EXPECT_EQ(slots().front(), mode.firstSlot);
        const float halfHeight = view.IsPortrait() ? 10 : 6.5f;
        expectBlocksAround({31, 32}, halfHeight, 10, 9);

        // Half of what the camera sees. With the role at a corner of the map or beyond it, the
        // camera must stop this far from the edges, so that the view never leaves the map.
        const Vector2 half{halfHeight * mode.width / mode.height, halfHeight};
        for (const auto& [role, camera] : {std::pair{Vector3(), half}, {{99, 0, 99}, Vector2{66, 59.4f} - half}}) {
            GameMain::roleTrans->setPosition(role);
            waitForBlocks();
            expectBlocksAround(camera, halfHeight, 10, 9);
        }
    }
}

TEST_F(MapView, TheScreenDecidesTheWindowsShapeAndTheCamerasHeight) {
    const struct {
        const char* screenType;
        int width, height;
        const char* cameraY;
        std::size_t slotCount;
        float yOffset;
    } cases[] = {
        {"0", 2400, 1080, "", 32, -2.5f},        // 2.22 is wider than 2.2
        {"0", 2200, 1000, "-3.25", 24, -3.25f},  // exactly 2.2 is not
        {"1", 1080, 2400, "x", 24, -2.0f},       // 2400 div 1080 is 2
        {"1", 1000, 3000, "", 32, -2.0f},       {"1", 1000, 1920, "", 24, -2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.screenType, " ", c.width, "x", c.height));
        GameConfig::setConfig("screentype", c.screenType);
        GameConfig::setConfig("cameraY", c.cameraY);
        Screen::setSize(c.width, c.height);
        EXPECT_EQ(BlockWindow::current().slotCount(), c.slotCount);
        EXPECT_EQ(view.GetCameraYOffSet(), c.yOffset);
    }
}

TEST_F(MapView, AClickGivesThePointOnTheGround) {
    install("town", walkMapAround(20, 10));
    ASSERT_TRUE(show("town"));
    ASSERT_TRUE(show("town", {40, 30}));
    runFrames(2);
    // The click is 45 pixels right of the middle and 22.5 below it. At 13 units for 90 pixels that
    // is 6.5 and 3.25 units, which takes the camera's (40, 30) to (46.5, 26.75).
    clickAt({125, 90 / 4.0f});
    client.run(R"(
        expect(("%d %s %.2f %.2f %.2f"):format(events[1][1], events[1][2].name, events[1][3]:Get()),
            "-30 Box 46.50 -500.00 26.75")
        expect(view.mainGreyEffect.enabled, false)
        expect(view.mapWidth .. " " .. view.mapHeight, "132 66")
    )");
    // The plane lies centred under the map of 132 by 66, and its scale is a tenth of that size.
    const Transform& plane = view.map_MultiTexAB()->transform();
    EXPECT_EQ(concat(plane.localPosition(), plane.localScale()), "(66.00, -500.00, 33.00)(13.20, 1.00, 6.60)");

    // The mini map's parent does not follow the role to the very edge: x = 3 is raised to 5, and z
    // = 99 is lowered to 65 on a map 66 high.
    GameMain::roleTrans->setPosition({3, 0, 99});
    runFrames(1);
    EXPECT_EQ(view.miniMapParent->transform().position(), (Vector3{5, 0, 65}));
    EXPECT_EQ(MapUtil::Instance().CameraPosLimit(5, 4, 5, 4), (Vector3{5, 0, 4}));
}

TEST_F(MapView, BadAnswersLeaveTheirMarksAndTheCacheServesOffline) {
    WalkFile map = walkMapAround(6, 4);
    // Each of the first six blocks meets a different fate: 1 is black by the map's own data, 2 is
    // cut short in the cache, 3 is not found, 4 is broken once, 5 is always broken, and 6 meets a
    // server error.
    map.blackBlocks = {1};
    install("town", map);
    serveBlocks(24);
    server.answer(target("town_3"), {{.status = 404}});
    server.answer(target("town_4"), {{.body = "garbage"}, {.body = blockFile(4)}});
    server.answer(target("town_5"), {{.body = "garbage"}});
    server.answer(target("town_6"), {{.status = 500}});
    replaceFile(cached("maps/town/town_2"), blockFile(2).substr(0, 99));
    const LogRecorder log;
    ASSERT_TRUE(show("town", {12, 10}));
    // Only 5 and 6 keep the default tile. A 404 is final and turns its block black after one
    // request, whereas a broken answer is asked for again, which gives block 4 its picture.
    runFramesUntil([&] { return std::ranges::count(slots(), "?") == 2; });
    const std::vector<std::string> shown = slots();
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 7),
                ElementsAre("black", "town_2", "black", "town_4", "?", "?", "town_7"));

    std::vector<std::string> asked = server.takeTargets();
    // The mini map is requested as well, so its entry is taken out before the order of the blocks
    // is compared.
    std::erase(asked, target("mini_town"));
    EXPECT_THAT(std::vector(asked.begin(), asked.begin() + 3),
                ElementsAre(target("town_24"), target("town_2"), target("town_3")));
    EXPECT_EQ(std::ranges::count(asked, target("town_1")), 0);
    EXPECT_EQ(std::ranges::count(asked, target("town_3")), 1);
    // The cut file has been replaced by a whole one, while an answer that cannot be decoded is
    // never stored.
    EXPECT_EQ(readTextFile(cached("maps/town/town_2")), blockFile(2));
    EXPECT_FALSE(fileExists(cached("maps/town/town_5")));

    // Without an address only the cache is left. Block 3 is back to the default tile beside 5 and
    // 6, because the mark from a 404 does not outlast a new show, unlike the black block of the
    // map itself.
    GameConfig::setConfig("mapres_url", "");
    ASSERT_TRUE(show("town", {12, 10}));
    EXPECT_EQ(std::ranges::count(slots(), "?"), 3);
    EXPECT_EQ(slots()[3], "town_4");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(MapView, TheQueueDropsItsOldestAndALateAnswerIsDiscarded) {
    // In this mode the view fills no window of its own, so the blocks asked for are just those of
    // the loops below.
    view.isSuperMap = true;
    install("town", walkMapAround(10, 10));
    install("cave", walkMapAround(10, 10));
    ASSERT_TRUE(show("town"));
    server.serve(target("late"), blockFile(1));
    for (const int number : {0, 1, 2, 2}) {
        view.requestMapTexture("town", toText(number), number);
    }
    for (int number = 3; number <= 66; ++number) {
        view.requestMapTexture("town", toText(number), number);
    }
    // Of the 67 numbers from 0 to 66, one is lost. Number 0 had already left the queue when it
    // filled up, so the oldest still waiting was 1, and that is the one dropped. All others go
    // unserved and end up marked black.
    runFramesUntil([&] { return view.mapNav->blackBlocks.size() == 66; });
    EXPECT_TRUE(view.mapNav->blackBlocks.contains(2) && !view.mapNav->blackBlocks.contains(1));
    EXPECT_THAT(slots(), IsEmpty());

    const LogRecorder log;
    // The answer to this request comes after the change to another map. It must be neither shown
    // nor written to the cache, and the log names the new map followed by the file.
    view.requestMapTexture("town", "late", 1);
    ASSERT_TRUE(show("cave"));
    runFramesUntil([&] { return contains(join(log.messages(), "\n"), "跳转地图后不能再加载地图...cavetown/late"); });
    EXPECT_FALSE(fileExists(cached("maps/town/late")));
}

TEST_F(MapView, ALongTourKeepsFewTexturesAndFreesNoneThatIsShown) {
    // 2.4 times as wide as high, so the window has 32 slots.
    Screen::setSize(240, 100);
    install("town", walkMapAround(60, 6));
    cacheBlocks(360);
    GameConfig::setConfig("mapres_url", "");
    // Creates the default tile before the count is taken, so that it is not mistaken for a block.
    MapCreateMgr::defaultTex();
    const int before = Texture::liveCount();
    ASSERT_TRUE(show("town"));
    int most = 0;
    for (float x = 0; x < 400; x += 0.5f) {
        GameMain::roleTrans->setPosition({x, 0, 20});
        runFrames(1);
        // Called for its check that every texture in a slot is still alive; the names are not
        // needed.
        slots();
        most = std::max(most, Texture::liveCount() - before);
    }
    EXPECT_THAT(most, testing::AllOf(testing::Gt(50), testing::Lt(90)));

    // With steps of a whole second, 90 frames let unused textures grow old. What stays is the 32
    // on show and a few more.
    Time::setStep(1);
    runFrames(90);
    EXPECT_EQ(std::ranges::count(slots(), "?"), 0);
    EXPECT_THAT(Texture::liveCount() - before, testing::AllOf(testing::Ge(32), testing::Le(40)));
}

TEST_F(MapView, FarBlocksGoOneAFrameHoweverYoung) {
    install("town", walkMapAround(60, 6));
    cacheBlocks(360);
    GameConfig::setConfig("mapres_url", "");
    MapCreateMgr::defaultTex();
    ASSERT_TRUE(show("town", {10, 20}));
    runFrames(3);
    const int before = Texture::liveCount();
    // Forty columns on, the window loads its 24 blocks a frame after the camera, and the 24 left behind go one by one.
    GameMain::roleTrans->setPosition({300, 0, 20});
    // Holds the number of live textures after each frame, less the number at the start.
    std::vector<int> added;
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        added.push_back(Texture::liveCount() - before);
    }
    // The first frame changes nothing. In the second, 24 textures arrive and one goes, which
    // leaves 23; after that one goes per frame down to 0, and resize fills the rest with zeros. A
    // version that freed all of them at once, or waited for them to age, would give another list.
    std::vector<int> expected{0};
    for (int left = 23; left >= 0; --left) {
        expected.push_back(left);
    }
    expected.resize(30);
    EXPECT_EQ(added, expected);
    // Nothing can be 20 seconds old by now, so it was distance and not age that freed the blocks.
    EXPECT_LT(Time::realtimeSinceStartup(), 20);
}

TEST_F(MapView, DecodesRawAndBundledTexturesAndNothingElse) {
    const auto raw = [](const std::string& rest) { return fromHex("71766d70 00" + rest); };
    const std::string png(textOf(Picture::filled(1, 1, colors::red).encodePng()));
    const Bytes bundle = readFile(writeZip(scratchPath("bundle"), {{"art/town_1.png", png}}));
    // One red pixel of three bytes, which the other readable forms below repeat: compressed, as a
    // picture in a bundle, and with four channels. In the last, the fourth number is 2 and the
    // data has six bytes, so the pixel starts after the first two.
    const Bytes plain = raw("00000003 00000001 00000001 00000000 00000003 ff0000");
    for (const Bytes& file :
         {plain, LZMA::Compress(plain), bundle, raw("00000004 00000001 00000001 00000002 00000006 0000 ff0000ff")}) {
        const std::shared_ptr<Texture2D> texture = MapCreateMgr::getTex("town_1", file);
        ASSERT_TRUE(isPresent(texture));
        EXPECT_EQ(texture->readBack(texture->area()).at(0, 0), colors::red);
        // Only the texture from the bundle stays readable.
        EXPECT_EQ(texture->isReadable(), file == bundle);
    }
    // In turn: null, empty, a bundle without the wanted name, a header that breaks off, two pixels
    // with bytes for one, an unknown format, sides whose product overflows, a start beyond the
    // data, and a length beyond the file. Each must give no texture, and none may read or allocate
    // by the false numbers.
    for (const Bytes& file : {Bytes(), Bytes::ofLength(0), bundle, raw("00000003"),
                              raw("00000003 00000002 00000001 00000000 00000003 ff0000"),
                              raw("00000063 00000001 00000001 00000000 00000003 ff0000"),
                              raw("00000003 7fffffff 7fffffff 00000000 00000003 ff0000"),
                              raw("00000003 00000001 00000001 00000004 00000003 ff0000"),
                              raw("00000003 00000001 00000001 00000000 7fffffff ff0000")}) {
        EXPECT_FALSE(MapCreateMgr::getTex("town_2", file));
    }
}

TEST_F(MapView, MiniMapsAreAskedForAgainWhenTooSmallAndThenCached) {
    install("town", walkMapAround(4, 4));
    // A correct picture of one pixel, padded to 1024 bytes. It would decode, so it can only be
    // refused for its size, and the width of 24 below proves that the second answer was used.
    std::string tooSmall(textOf(fromHex("71766d70 00 00000003 00000001 00000001 00000000 00000003 ff0000")));
    tooSmall.resize(1024);
    server.answer(target("mini_town"), {{.body = tooSmall}, {.body = blockFile(1)}});
    ASSERT_TRUE(show("town"));
    runFramesUntil([&] { return view.miniMap != nullptr; });
    EXPECT_EQ(view.miniMap->width(), 24);

    // The name is cleared first, so that an earlier result cannot pass for a new one. The first
    // call answers some frames later; the repeated one finds the file in the cache and answers
    // before the script returns.
    const std::string ask = R"(name = nil; view:SetTexture("Town", function(texture) name = texture.name end))";
    client.run(ask);
    runFramesUntil([&] { return client.run("return name") == Any("mini_town"); });
    EXPECT_TRUE(fileExists(cached("minimap/mini_town")));
    EXPECT_EQ(client.run(ask + " return name").text(), "mini_town");
    // With the mini map cached, show sets it at once, without running a frame.
    view.miniMap = nullptr;
    ASSERT_TRUE(show("town"));
    EXPECT_TRUE(view.miniMap);
}

TEST_F(MapView, NoNameLeadsOutOfTheCache) {
    install("../town", walkMapAround(4, 4));
    install("cave", walkMapAround(4, 4));
    // The map's own name is harmless here, but its declared folder leads upwards. The address is
    // that of the test server, so any attempt to fetch would be recorded.
    view.SetCustomMapRes("../../cave," + server.url());
    for (const char* name : {"../town", "cave"}) {
        EXPECT_FALSE(view.getMapLocalPath(name));
        // Showing still succeeds; such a map merely gets no local path and sends no request.
        EXPECT_TRUE(show(name));
        runFrames(100);
    }
    view.SetTexture("../town", nullptr);
    runFrames(10);
    EXPECT_THAT(server.takeTargets(), IsEmpty());
}

TEST_F(MapView, DownloadsEndWithTheView) {
    install("town", walkMapAround(10, 10));
    serveBlocks(100);
    ASSERT_TRUE(show("town", {31, 32}));
    GameConfig::setConfig("mapdata2_url_1", server.url("/custom/"));
    view.custommappath = "pack";
    const LogRecorder log;
    // The update of the custom maps starts in the same script that destroys the view, so it too
    // has to end with it.
    client.run("view:DoCheckCustomMapDataUpdate() QuarlEngine.Object.Destroy(view.sceneObject)");
    // The view lives on to the end of this frame, and may still ask for blocks until then.
    runFrames(1);
    EXPECT_FALSE(MapCreateMgr::mInstance);
    // Throws away what was asked for up to this point, so that only later requests are counted.
    server.takeTargets();
    runFrames(100);
    std::vector<std::string> asked = server.takeTargets();
    // The one request that was on its way when the view went may still arrive, but nothing is asked for after.
    std::erase_if(asked, [](const std::string& path) { return path.starts_with("/custom/"); });
    EXPECT_THAT(asked, testing::SizeIs(testing::Le(1)));
    EXPECT_THAT(log.messages(), testing::Not(testing::Contains(HasSubstr("downloadMiniMapTexture"))));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(MapView, AnUnknownMapIsEndlessAndADamagedOneFails) {
    const LogRecorder log;
    // The endless map is one shared object, so a mark left on it by an earlier visit would
    // otherwise show up in the next; show has to clear it.
    GMapData::superMap()->blackBlocks = {7};
    EXPECT_TRUE(show("nowhere"));
    EXPECT_EQ(view.resName(), "超级无限地图");
    EXPECT_THAT(view.mapNav->blackBlocks, IsEmpty());

    WalkFile vast = walkMapAround(1, 1);
    // The greatest counts together with a far position: working out the size and the window must
    // not fail on numbers that no integer can hold.
    vast.rowCount = vast.colCount = INT32_MAX;
    install("vast", vast);
    EXPECT_TRUE(show("vast", {1e30f, -1e30f}));
    runFrames(2);

    // The pack loses its last two bytes, and the map installed last can no longer be read. After
    // that, a negative length in the index must be refused too. An unknown map logs an error but
    // is shown, while a damaged one is not shown at all.
    replaceFile(cached("maps/__client_mapdata.unz"), pack.substr(0, pack.size() - 2));
    EXPECT_FALSE(show("vast"));
    MapCreateMgr::sysMapNameDic->at("vast")->len = -1;
    EXPECT_FALSE(show("vast"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("未知地图:nowhere"), HasSubstr("count=2"), HasSubstr("-1 bytes")));
}

TEST_F(MapView, AnswersWhatIsHalfTransparent) {
    WalkFile map = walkMapAround(4, 4);
    map.halfTransparent = {{{10, 10}, {10, 14}, {14, 14}, {14, 10}}};
    install("town", map);
    ASSERT_TRUE(show("town"));
    client.run(R"(
        expect(view:checkHalfTrans2(Vector2.New(11, 11), 1, 1), true)
        expect(view:checkHalfTrans2(Vector2.New(11, 8), 1, 3), true)
        expect(view:checkHalfTrans2(Vector2.New(11, 8), 3, 1), false)
        view:StartCaluBox(10)
    )");
    EXPECT_EQ(concat(view.createInt.size(), " ", view.createInt[0], " ", view.createInt[5]), "25 0 4");
}

TEST_F(MapView, TheMergingPlanePlacesBlocksByTheirOffsets) {
    view.isSuperMap = true;
    install("town", walkMapAround(10, 9));
    ASSERT_TRUE(show("town", {31, 32}));
    std::vector<std::shared_ptr<Texture>> textures;
    for (int slot = 0; slot < 24; ++slot) {
        // The 24 blocks of the window around (31, 32), row by row: slot 0 is block 23, slot 6 is
        // 33, and slot 23 is 23 + 30 + 5 = 58.
        textures.push_back(MapCreateMgr::getTex("block", bytesOf(blockFile(23 + slot / 6 * 10 + slot % 6))));
    }
    const Handle<Map_multiTexAB4> plane = Map_multiTexAB4::S_Caratade(nullptr);
    plane->S_Init(10, 9, side);
    // Column 4 and row 4 are those of the block under the camera, from which the plane places all
    // its slots.
    plane->S_SetTexture(4, 4, textures);
    expectBlocksAround({31, 32}, 6.5f, 10, 9);
}

// One game for the parameterised test below: the shaders it lists, the screen it runs on, and the
// words the error must contain.
struct ShaderlessGame {
    const char* name;
    std::vector<BundleFile> bundles;
    const char* screenType;
    Vector2 screen;
    const char* missing;  ///< The first of the plane's shaders that the game does not list.
    const char* screenMode;
    bool hasNormalPlane = false;  ///< From the first frame, on the screen of the normal landscape mode.
};

// Lets the test framework print the game's name instead of the bytes of the struct.
void PrintTo(const ShaderlessGame& game, std::ostream* stream) {
    *stream << game.name;
}

/// A game that lists none or only some of the map plane's shaders, though the client has its own of those names.
class MapWithoutItsShaders : public MapFixture, public testing::WithParamInterface<ShaderlessGame> {
protected:
    // The bundles go to the fixture's constructor, so the list is in place before the first frame
    // runs.
    MapWithoutItsShaders() : MapFixture(GetParam().bundles) {}
};

TEST_P(MapWithoutItsShaders, ShowsNoPlaneAndSaysSo) {
    // Until a map is shown, the plane is not missed.
    const LogRecorder log;
    GameConfig::setConfig("screentype", GetParam().screenType);
    Screen::setSize(static_cast<int>(GetParam().screen.x), static_cast<int>(GetParam().screen.y));
    runFrames(1);
    install("town", walkMapAround(4, 4));
    EXPECT_FALSE(show("town"));
    runFrames(3);
    EXPECT_FALSE(show("town"));
    runFrames(3);
    // The quotes round the name keep a longer shader name from matching.
    const auto namesTheShader = testing::AllOf(HasSubstr(concat('"', GetParam().missing, '"')),
                                               HasSubstr(GetParam().screenMode), HasSubstr("\"CustomShaderList\""));
    const auto fails = HasSubstr("the map's plane");
    // Exactly four errors: each show names the shader and then fails. The frames before and
    // between add none, so the complaint is not repeated every frame.
    EXPECT_THAT(log.errors(), ElementsAre(namesTheShader, fails, namesTheShader, fails));
    // A plane from the normal landscape mode may exist in the scene, but the view must not hand it
    // out for a screen it does not fit.
    EXPECT_EQ(static_cast<bool>(Scene::find("Map_multiTexAB3")), GetParam().hasNormalPlane);
    EXPECT_FALSE(view.map_MultiTexAB());
}

// Enough for the 24-slot landscape window only; wide and upright screens need other shaders.
const std::vector<BundleFile> landscapeShaders = {shaderList({"map/multiTex30_A", "map/multiTex30_B"})};

class MapWithLandscapeShaders : public MapFixture {
protected:
    MapWithLandscapeShaders() : MapFixture(landscapeShaders) {}
};

TEST_F(MapWithLandscapeShaders, SaysWhichShaderAWiderScreenLacks) {
    install("town", walkMapAround(4, 4));
    ASSERT_TRUE(show("town"));
    const LogRecorder log;
    // 240 by 90 is 2.67 times as wide as high, past the limit of 2.2, so the window changes to 32
    // slots and needs a shader that is not listed.
    Screen::setSize(240, 90);
    runFrames(3);
    // The window's refills after the new size fail for want of the plane too, without naming the shader again.
    const std::vector<std::string> errors = log.errors();
    // Stops here if there are fewer, since errors[0] is read next.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("\"map/multiTex32_A\" on a landscape screen over 2.2 times wider than high"));
    EXPECT_THAT(std::vector(errors.begin() + 1, errors.end()), testing::Each(HasSubstr("the map's plane")));
}

// The game with only the first shader shows that each one is looked up, as the error then names
// the second. The comma after "a landscape screen" tells the normal mode from the wide one, whose
// text begins the same way. The names become part of the test names, so they may hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Games, MapWithoutItsShaders,
    testing::Values(
        ShaderlessGame{"WithoutAList", {}, "0", {160, 90}, "map/multiTex30_A", "a landscape screen,"},
        ShaderlessGame{
            "WithOtherShaders", {shaderList({"Diffuse"})}, "0", {160, 90}, "map/multiTex30_A", "a landscape screen,"},
        ShaderlessGame{"WithTheFirstOnly",
                       {shaderList({"map/multiTex30_A"})},
                       "0",
                       {160, 90},
                       "map/multiTex30_B",
                       "a landscape screen,"},
        ShaderlessGame{"OnAWideScreen",
                       landscapeShaders,
                       "0",
                       {240, 90},
                       "map/multiTex32_A",
                       "a landscape screen over 2.2 times wider than high",
                       true},
        ShaderlessGame{"InPortrait", landscapeShaders, "1", {90, 160}, "map/multiTex30_vA", "a portrait screen,", true},
        ShaderlessGame{"OnATallScreen",
                       landscapeShaders,
                       "1",
                       {26, 80},
                       "map/multiTex32_vA",
                       "a portrait screen at least three times higher than wide",
                       true}),
    [](const testing::TestParamInfo<ShaderlessGame>& game) { return game.param.name; });

}  // namespace
}  // namespace hollin
