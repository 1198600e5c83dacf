#include "base/files.h"
#include "core/game_config.h"
#include "data/simple_md5.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "patches/loose_texture_packer.h"
#include "patches/patch_res_updator2.h"
#include "support/helpers.h"
#include "support/main_object.h"
#include "support/pixels.h"

namespace hollin {
namespace {

using Updator = PatchResUpdator2;

// Zero means that work is going on. A step has to set the status back to 0 when it starts, or this
// returns the previous result.
int finalStatus() {
    runFramesUntil([] { return Updator::updateStatus != 0; });
    return Updator::updateStatus;
}

// Downloads only if the check ended with 100. Otherwise the second wait returns at once with the
// check's own status.
int update() {
    Updator::CheckUpdate(Updator::downloadUrl_1);
    if (finalStatus() == 100) {
        Updator::DoDownload();
    }
    return finalStatus();
}

TEST(PatchResUpdator2, GoesOnAfterAFailedFileReportsTheFirstAndPacksWhatIsStored) {
    addRoutineHost();
    Updator::downloadUrl_1 = "file://" + scratchPath("one/");
    Updator::downloadUrl_2 = "file://" + scratchPath("two/");
    Updator::versionName = "v";
    EXPECT_EQ(update(), -2);
    EXPECT_THAT(Updator::errorMsg, HasSubstr(" / " + Updator::downloadUrl_2 + "desc/v.txt"));

    const Bytes red = Picture::filled(2, 2, colors::red).encodePng();
    const Bytes blue = Picture::filled(3, 3, colors::blue).encodePng();
    // Besides three usable entries, the list has a line without a separator and a path that leads
    // out of the folder. The first line ends in a carriage return and line feed, the last in
    // nothing.
    replaceFile(scratchPath("one/desc/v.txt"),
                concat("ui/red.png|", SimpleMD5::md5(red), "\r\nshort\n../up.png|0\n", "ui/blue.png|",
                       SimpleMD5::md5(blue), "\nui/last.png|", SimpleMD5::md5(blue)));
    replaceFile(scratchPath("one/ui/red.png"), blue);
    replaceFile(scratchPath("two/ui/blue.png"), blue);
    // The first server's red.png holds the bytes of blue, the second has none, and last.png is
    // nowhere. The next update, with only last.png missing, ends with -3, so -2 here is the first
    // failure. That blue.png is stored shows that the download went on.
    EXPECT_EQ(update(), -2);
    EXPECT_THAT(listFiles(GameConfig::cachePath() + "/patches", Depth::Recursive), ElementsAre("ui/blue.png", "v.txt"));

    replaceFile(scratchPath("one/ui/red.png"), red);
    EXPECT_EQ(update(), -3);
    replaceFile(scratchPath("one/ui/last.png"), blue);
    EXPECT_EQ(update(), 100);
    // Only last.png, which has the bytes of blue, was still to be fetched. The files stored
    // earlier are not counted again.
    EXPECT_EQ(Updator::downloadSize, blue.size());

    const Handle<SceneObject> holder = SceneObject::create();
    Updator::doBuildAtlas(*holder);
    ASSERT_EQ(finalStatus(), 100);
    const std::shared_ptr<Sprite> sprite = Updator::packer->spriteNamed("red");
    // Both sprites have the same texture, so the files were packed into one atlas. The red picture
    // is 2 by 2, hence four pixels.
    EXPECT_EQ(sprite->texture(), Updator::packer->spriteNamed("blue")->texture());
    EXPECT_EQ(sprite->texture()->readBack(PixelRect::from(sprite->rect())).pixels, std::vector(4, colors::red));

    // A packer that goes with its object before it has read every file packs nothing and reports no success.
    const Handle<SceneObject> doomed = SceneObject::create();
    Updator::doBuildAtlas(*doomed);
    destroy(doomed);
    EXPECT_EQ(finalStatus(), -1);
    EXPECT_EQ(Updator::errorMsg, "the routine was cut short");

    // The stored list still names this file, so building fails and the message says which one is
    // gone.
    removeFile(GameConfig::cachePath() + "/patches/ui/red.png");
    Updator::doBuildAtlas(*holder);
    EXPECT_EQ(finalStatus(), -1);
    EXPECT_THAT(Updator::errorMsg, HasSubstr("red.png"));
}

}  // namespace
}  // namespace hollin
