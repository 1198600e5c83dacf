/*
 * A video of one second is played by a VideoPlayer, once judged by pixels of the drawn screen and
 * once by the events a script receives. The colours of the file tell both place and time: red
 * against green shows which way is up, and blue shows that half the clip has passed. Frames
 * advance the clip by 1/60 s, so counts of frames stand for positions in it.
 */
#include "base/files.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/programs.h"
#include "support/script.h"

namespace hollin {
namespace {

/// One second at 36 by 18, with sound: green above red, and blue from the middle on.
const std::string colorsFile = testsPath("engine/media/colors.mp4");

TEST(Video, ItIsDrawnUprightAndInTimeBehindOrBeforeTheScene) {
    const auto player = SceneObject::create()->addComponent<VideoPlayer>();
    player->targetCamera = addPixelCamera(72, 72);
    // The cube covers x 4 to 12 and y 21 to 51, so pixel (8, 24) shows whether the video lies
    // behind or before it.
    Transform& cube = createPrimitive(PrimitiveType::Cube)->transform();
    cube.setPosition({8, 36, 0});
    cube.setLocalScale({8, 30, 1});
    player->setClip(std::make_shared<VideoClip>(readFile(colorsFile)));
    player->play();

    // At twice as wide as high, the video fills 72 by 36 pixels, from y 18 to 54. Red lies below
    // 36, green above it, and y 60 falls in the empty band.
    const Picture first = drawnScreen();
    EXPECT_THAT(first.at(36, 24), IsColor(colors::red, 8));
    EXPECT_THAT(first.at(36, 50), IsColor(colors::green, 8));
    EXPECT_THAT(first.at(36, 60), IsColor(colors::black));
    EXPECT_THAT(first.at(8, 24), Not(IsColor(colors::red, 8)));

    player->renderMode = VideoRenderMode::CameraNearPlane;
    // 25 frames are 0.42 s, still before the blue half; 8 more make 0.55 s.
    runFrames(25);
    EXPECT_THAT(drawnScreen().at(8, 24), IsColor(colors::red, 8));
    runFrames(8);
    EXPECT_THAT(drawnScreen().at(8, 24), IsColor(colors::blue, 8));

    player->isLooping = true;
    // About 68 frames in all are 1.13 s, so the looped clip is back in its first half.
    runFrames(35);
    EXPECT_THAT(drawnScreen().at(8, 24), IsColor(colors::red, 8));
}

TEST(Video, ScriptsHearOfPreparationEachEndAndFailure) {
    replaceFile(scratchPath("bad.mp4"), "not a video");
    // The script's globals `player` and `heard` live as long as this object, which lets later runs
    // go on with them.
    Script script;
    script.set("good", "file://" + colorsFile);
    script.set("bad", scratchPath("bad.mp4"));
    script.run(R"(
        player, heard = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.VideoPlayer), ""
        for _, event in ipairs({ "prepareCompleted", "loopPointReached", "errorReceived" }) do
            player[event] = player[event] + function() heard = heard .. event:sub(1, 4) .. " " end
        end
        player.url = bad
        player:Play()
    )");
    // Loading takes an unknown number of frames, so the test waits for the event itself.
    runFramesUntil([&] { return script.run("return heard") == Any("erro "); });
    script.run("player.url, player.isLooping = good, true; player:Prepare()");
    runFramesUntil([&] { return script.run("return heard") == Any("erro prep "); });
    // Preparing alone does not move the time. 90 frames are 1.5 s and pass one end; without
    // looping, the remaining 0.5 s give one more and then playing stops. Lastly a listener
    // destroys the player from inside its own event, which must still be reported once.
    script.run(R"(
        frames(90)
        expect(player.time, 0)
        player:Play()
        frames(90)
        expect(heard, "erro prep loop ")
        player.isLooping = false
        frames(120)
        expect(heard, "erro prep loop loop ")
        expect(player.isPlaying, false)

        player.loopPointReached = player.loopPointReached + QuarlEngine.Object.DestroyImmediate
        player:Play()
        frames(90)
        expect(heard, "erro prep loop loop loop ")
    )");
}

}  // namespace
}  // namespace hollin
