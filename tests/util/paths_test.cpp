/*
 * Runs three kinds of movement along points over simulated frames: one that follows points
 * attached to a moving object, one that blends its turns, and one that is set up from a template
 * and flies in a loop. The tests start a movement, advance the frames and then look at the final
 * position and the number of end events. They also cover replaced plays, destroyed objects and
 * speeds at which no step is possible.
 */
#include "engine/assets/template_loader.h"
#include "engine/scene/clone.h"
#include "support/helpers.h"
#include "util/flight_path.h"
#include "util/near.h"
#include "util/path_animation.h"

namespace hollin {
namespace {

Transform& placeAt(Vector3 position) {
    Transform& transform = SceneObject::create()->transform();
    transform.setPosition(position);
    return transform;
}

TEST(UtilPaths, TheNewestPlayFollowsPointsThatMoveWithAnObject) {
    Transform& walker = placeAt({});
    Transform& platform = placeAt({1, 0, 0});
    int ends = 0;
    // The platform's movement is written into this array, so it is both input and result, and the
    // assertions below read the shifted points from it.
    const Array<Vector3> points = {{0, 0, 3}, {3, 0, 3}};
    {
        // This play towards z = -9 is replaced before a frame passes and must not report an end,
        // which is why a single event is expected later.
        const auto animation = C_Extend_路径动画3::S_PathAnimction(walker, {{0, 0, -9}}, 5, 0.5f, &platform);
        animation->d_AnimEndEvent = [&] { ++ends; };
        // A value no real play would reach here, so the 0 read after the next play shows that the
        // play resets it.
        animation->o_PathId = 1'000'000;
        animation->S_Play(points, 5, 0.5f);
        EXPECT_EQ(animation->o_PathId, 0);

        const LogRecorder log;
        // Both calls are refused, one for null and one because two points come with a single entry
        // in the first float array. The running play must go on undisturbed.
        animation->S_Play(nullptr, 5, 0.5f);
        animation->S_Play(points, Array<float>{1}, Array<float>{1, 1});
        EXPECT_THAT(log.errors(), ElementsAre("Error-数组不能为null-----", "Error-长度不相等-----"));
    }
    // The animation variable is already out of scope, yet the play continues. The platform moves
    // by 2 along x after the start, so the points go from x = 0 and 3 to 2 and 5.
    platform.setPosition({3, 0, 0});
    runFrames(300);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(points.snapshot(), ElementsAre(IsAt(2, 0, 3), IsAt(5, 0, 3)));
    EXPECT_LT(distance(walker.position(), points[1]), 0.15f);
}

TEST(UtilPaths, APlayEndsQuietlyWithItsObject) {
    Transform& walker = placeAt({});
    bool ended = false;
    const auto animation = C_Extend_路径动画3::S_PathAnimction(walker, {{0, 0, 9}}, 1, 0.5f, nullptr);
    animation->d_AnimEndEvent = [&] { ended = true; };
    runFrames(5);
    const LogRecorder log;
    // Far more frames follow than the path needs, so a play that outlived its object would show up
    // as an end event or an error.
    destroy(&walker.sceneObject());
    runFrames(600);
    EXPECT_FALSE(ended);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(UtilPaths, TheBlendedPathEndsOnItsLastPointAfterAnyTurn) {
    Log::setEnabled(false);
    // The walker starts at the origin. The routes cover a right angle, a sharp turn, a complete
    // reversal and a first point equal to the starting position, where the first leg has no
    // length.
    const Array<Vector3> routes[] = {
        {{0, 0, 4}, {4, 0, 4}}, {{0, 0, 4}, {1, 0, 0}}, {{0, 0, 4}, {0, 0, 1}}, {{0, 0, 0}, {4, 0, -4}}};
    for (const Array<Vector3>& route : routes) {
        Transform& walker = placeAt({});
        bool ended = false;
        const auto animation = std::make_shared<C_PathAnimction2>();
        animation->S_Init(&walker);
        animation->d_EndEvent = [&](C_PathAnimction2&) { ended = true; };
        animation->S_Play({&placeAt(route[0]), &placeAt(route[1])}, 5);
        runFrames(400);
        EXPECT_TRUE(ended) << toText(route[1]);
        // Exact equality is intended: the walker has to be set onto the last point and not just
        // stop near it.
        EXPECT_EQ(walker.position(), route[1]);
        animation->S_Stop();
    }
}

TEST(UtilPaths, AnAuthoredFlightLoopsAndHoldsWhenItCannotStep) {
    const Handle<SceneObject> sky = instantiate(*loadTemplate("sky.prefab", R"({"name": "Sky",
        "components": [{"type": "C_路径动画", "o_飞行的小鸟": {"ref": "Bird"},
                        "o_目标点数组": [{"ref": "A"}, {"ref": "B"}, {"ref": "C"}]}],
        "children": [{"name": "Bird"},
            {"name": "A", "components": [{"type": "Transform", "localPosition": [3, 0, 0]}]},
            {"name": "B", "components": [{"type": "Transform", "localPosition": [0, 0, 3]}]},
            {"name": "C"}]})"));
    const Transform& bird = sky->find("Bird")->transform();
    runFrames(1);
    // Taken after one frame, once the bird has been placed. A lap is counted when the bird returns
    // to exactly this position, so the loop has to repeat without drift.
    const Vector3 start = bird.position();
    int laps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        runFrames(1);
        laps += bird.position() == start;
        if (frame < 30) {
            // The first leg is an arc around the third marker.
            EXPECT_NEAR(length(bird.position()), 3, 0.02);
        }
    }
    EXPECT_EQ(laps, 1);

    // Neither speed allows a step: 0 gives no movement and 99 is too fast for this path. The first
    // five frames let the bird come to rest, the next five show that it stays.
    for (const float speed : {0.0f, 99.0f}) {
        sky->getComponent<C_路径动画>()->o_飞行速度 = speed;
        runFrames(5);
        const Vector3 held = bird.position();
        runFrames(5);
        EXPECT_EQ(bird.position(), held);
    }
}

}  // namespace
}  // namespace hollin
