/*
 * Plays the opening and closing animations of a panel frame by frame and checks where its child
 * "view" is at chosen moments. The fixture fixes the time step at 0.125 s, so frame counts
 * translate directly into seconds, and it counts end events through one shared callback. Each
 * started animation has to put the view back to its original position and scale and report its end
 * once, unless the panel disappears first.
 */
#include "engine/host/clock.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "util/near.h"
#include "util/ui_main_extend.h"

namespace hollin {
namespace {

class UtilPanel : public testing::Test {
protected:
    // The odd starting position makes a restored view distinguishable from one that was merely
    // reset to zero.
    UtilPanel() {
        Time::setStep(0.125);
        view.setPosition({10, 20, 0});
        button.setPosition({90, 0, 0});
    }

    void expectRestored() {
        EXPECT_THAT(view.position(), IsAt(10, 20, 0));
        EXPECT_THAT(view.localScale(), IsAt(1, 1, 1));
        EXPECT_EQ(view.sceneObject().layer(), 5);
    }

    Handle<SceneObject> panel = SceneObject::create();
    // The animations need this child: a panel without one is reported as an error, which the last
    // test provokes by passing the button as a panel.
    Transform& view = panel->createChild("view")->transform();
    Transform& button = SceneObject::create()->transform();
    int ends = 0;
    Action countEnd = [this] { ++ends; };
};

TEST_F(UtilPanel, OpensOutOfItsButton) {
    panel->setActive(false);
    UI_Main_Extend::S_AnimtionOpenView(&panel->transform(), &button, 1)->d_EndEvent = countEnd;
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_THAT(view.position(), IsAt(90, 0, 0));
    EXPECT_THAT(view.localScale(), IsAt(0.1, 0.1, 0.1));
    // After 4 frames, or 0.5 s, the view has arrived home but is still small. The scale then grows
    // past 1, seen at frame 11, and settles at 1 on frame 12, where the end is reported.
    runFrames(4);
    EXPECT_THAT(view.position(), IsAt(10, 20, 0));
    EXPECT_THAT(view.localScale(), IsAt(0.3, 0.3, 0.3));
    runFrames(7);
    EXPECT_GT(view.localScale().x, 1);
    EXPECT_EQ(ends, 0);
    runFrames(1);
    EXPECT_EQ(ends, 1);
    expectRestored();
}

TEST_F(UtilPanel, ClosesTowardsItsButtonOrTheLeftAndIgnoresAnOpenMeanwhile) {
    // Without a button the view leaves towards x = -1700. The tolerance below is a fiftieth of the
    // target, 34 in that case, since the view is checked shortly before the end.
    const std::pair<Transform*, float> cases[] = {{&button, 90}, {nullptr, -1700}};
    for (const auto& [target, endX] : cases) {
        ends = 0;
        UI_Main_Extend::S_AnimtionCloseView(&panel->transform(), target, 1)->d_EndEvent = countEnd;
        runFrames(11);
        EXPECT_NEAR(view.position().x, endX, std::abs(endX) / 50);
        // The panel is still closing, so this open must have no effect. It is given the same
        // counter, and the expected total of 1 shows that its own end event never fires.
        UI_Main_Extend::S_AnimtionOpenView(&panel->transform(), nullptr, 1)->d_EndEvent = countEnd;
        runFrames(20);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(panel->activeSelf());
        expectRestored();
    }
}

TEST_F(UtilPanel, AMissingOrDestroyedPanelNeverReportsAnEnd) {
    const LogRecorder log;
    // Even a refused call returns an object, so callers can set the end event without checking for
    // null.
    UI_Main_Extend::S_AnimtionOpenView(nullptr, nullptr, 1)->d_EndEvent = countEnd;
    UI_Main_Extend::S_AnimtionCloseView(&button, nullptr, 1)->d_EndEvent = countEnd;
    UI_Main_Extend::S_AnimtionCloseView(&panel->transform(), nullptr, 1)->d_EndEvent = countEnd;
    // Only the third animation is running; it is stopped halfway by destroying its panel and must
    // neither report an end nor log an error.
    runFrames(6);
    destroyNow(panel);
    runFrames(20);
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(log.errors(),
                ElementsAre("错误.无法播放打开UI动画____uiRoot==null", "错误.无法播放关闭UI动画____view==null"));
}

}  // namespace
}  // namespace hollin
