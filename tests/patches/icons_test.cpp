/*
 * Checks that a DynamicAtlas uses an icon from the disk only if the folder's record holds its MD5.
 * Two icons lie on the disk, one recorded and one not, while a local HttpPeer serves a differently
 * coloured picture for each. The requests that the peer saw and the files left at the end show
 * which icon was fetched.
 */
#include "base/files.h"
#include "core/game_config.h"
#include "data/simple_md5.h"
#include "engine/render/sprite.h"
#include "patches/dynamic_atlas.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/main_object.h"
#include "support/pixels.h"

namespace hollin {
namespace {

Bytes pngOf(Color32 color) {
    return Picture::filled(4, 4, color).encodePng();
}

TEST(DynamicAtlas, LoadsACachedIconFromTheDiskOnlyWhenTheRecordVouchesForIt) {
    addRoutineHost();
    HttpPeer server;
    const Bytes served = pngOf(colors::green);
    server.serve("/icons/cut.png", served);
    server.serve("/icons/kept.png", pngOf(colors::red));
    // A download that was cut short between the copy and the record, and one that was recorded.
    const std::string folder = GameConfig::cachePath() + "/props/";
    replaceFile(folder + "cut.png", pngOf(colors::blue));
    replaceFile(folder + "kept.png", pngOf(colors::yellow));
    replaceFile(folder + "__md5.txt", "kept|" + SimpleMD5::md5(pngOf(colors::yellow)) + "\n");

    const auto icons = std::make_shared<DynamicAtlas>("props", 64, 2);
    icons->downloadUrl_1 = server.url("/icons/");
    int ready = 0;
    for (const char* name : {"cut", "kept"}) {
        icons->RequestSprite(name, nullptr, [&](const std::shared_ptr<Sprite>&) { ++ready; });
    }
    runFramesUntil([&] {
        // The test drives the atlas by hand, once each time the condition is tried. Both callbacks
        // must have run before ready is 2.
        icons->Update();
        return ready == 2;
    });

    // A single target proves two things: cut was fetched once, and kept not at all.
    EXPECT_EQ(server.takeTargets(), std::vector<std::string>{"/icons/cut.png"});
    EXPECT_EQ(textOf(readFile(folder + "cut.png")), textOf(served));
    EXPECT_EQ(textOf(readFile(folder + "kept.png")), textOf(pngOf(colors::yellow)));
}

}  // namespace
}  // namespace hollin
