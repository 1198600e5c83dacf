#include <map>

#include "base/format.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "util/delayed.h"
#include "util/loop_refresh.h"
#include "util/mono_monitor.h"
#include "util/tools.h"

namespace hollin {
namespace {

using Delayed = C_Extend_Delayed;
using testing::StartsWith;

/// Notes in which frames each named action ran. Frames take a quarter of a second, which floats hold exactly.
class UtilTimeline : public testing::Test {
protected:
    UtilTimeline() { Time::setStep(0.25); }

    Action note(const std::string& name) {
        return [this, name] { frames[name].push_back(Time::frameCount()); };
    }

    static void fail() { throw StateError("broken"); }

    std::map<std::string, std::vector<int>> frames;
    LogRecorder log;
    Handle<C_MonoMonitor> hub = C_MonoMonitor::GetInstance();
    Component& host = *C_Tools::mono();
};

TEST_F(UtilTimeline, EachKindOfDelayComesDueInItsFrameAndStandsStillWithGameTime) {
    hub->S_UpdateEventAdd(0.5f, note("interval"));
    hub->S_UpdateEventAdd(0, note("advancing"));
    hub->d_UpdateEvent.add(note("update"));
    Delayed::S_Delay(host, -1)->d_DelayEndEvent = note("negative");
    Delayed::S_Delay(host, 1.5f)->d_DelayEndEvent = note("seconds");
    Delayed::S_Delay(host, 0.55f, 0.7f)->d_DelayEndEvent = note("random");
    Delayed::S_Delay(host, realSeconds(1.5f))->d_DelayEndEvent = note("real");
    Delayed::S_Delay(host, [] { return Time::frameCount() < 2; })->d_DelayEndEvent = note("custom");
    Delayed::S_DelayFrame(host, 0)->d_DelayEndEvent = note("no frames");
    Delayed::S_DelayFrame(host, 5)->d_DelayEndEvent = note("frames");
    Delayed::S_Delay(host, 0)->S_SetWait([] { return Time::frameCount() < 6; })->d_DelayEndEvent = note("held");
    Delayed::S_Loop(host, 2, 0.25f, 0.5f, note("cycle start"), note("cycle end"))->d_DelayEndEvent = note("loop");
    Delayed::S_Delay(*Tools_Mono::mono(), 1.5f)->d_DelayEndEvent = note("host destroyed");
    const auto stopped = Delayed::S_Delay(host, 1.5f);
    stopped->d_DelayEndEvent = note("stopped");

    runFrames(4);
    stopped->isStop = true;
    destroyNow(Scene::find("Zrt.C_Tools.Mono"));
    Time::setTimeScale(0);
    runFrames(2);
    Time::setTimeScale(1);
    runFrames(3);

    EXPECT_EQ(frames, (decltype(frames){{"interval", {4, 9}},
                                        {"advancing", {2, 3, 4, 7, 8, 9}},
                                        {"update", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                        {"negative", {1}},
                                        {"seconds", {8}},
                                        {"random", {3}},
                                        {"real", {6}},
                                        {"custom", {2}},
                                        {"no frames", {1}},
                                        {"frames", {5}},
                                        {"held", {6}},
                                        {"cycle start", {1, 4}},
                                        {"cycle end", {3, 8}},
                                        {"loop", {8}}}));
    EXPECT_THAT(log.messages(), IsEmpty());
    EXPECT_TRUE(Tools_Mono::mono());
}

TEST_F(UtilTimeline, TheHubAppliesAddsAndRemovalsAfterItsActions) {
    const Action stays = note("stays");
    const Action goes = note("goes");
    hub->S_UpdateEventAdd(9, stays);
    hub->S_UpdateEventAdd(0, stays);
    hub->S_UpdateEventRemove(stays);
    hub->S_UpdateEventAdd(0, goes);
    runFrames(1);
    hub->S_UpdateEventRemove(goes);
    hub->S_UpdateEventAdd(0, goes);
    Scene::load("next", *SceneObject::createTemplate("next"));
    runFrames(3);
    EXPECT_THAT(frames["stays"], ElementsAre(2, 3, 4));
    EXPECT_THAT(frames["goes"], ElementsAre(2));
}

TEST_F(UtilTimeline, FailingCallbacksAreLoggedAndTheRestGoesOn) {
    hub->d_UpdateEvent.add(fail);
    hub->d_UpdateEvent.add(note("later listener"));
    hub->S_UpdateEventAdd(0, fail);
    hub->S_UpdateEventAdd(0, note("later action"));
    Delayed::S_Delay(host, 0)->d_DelayEndEvent = fail;
    Delayed::S_Loop(host, 1, 0, 0, fail, fail)->d_DelayEndEvent = note("loop");
    runFrames(2);
    EXPECT_EQ(frames, (decltype(frames){{"later action", {2}}, {"loop", {2}}}));
    EXPECT_THAT(log.errors(),
                ElementsAre(StartsWith("错误__State"), StartsWith("错误.___State"), StartsWith("错误__State"),
                            StartsWith("错误___State"), StartsWith("错误.___broken.______\n")));
}

TEST_F(UtilTimeline, PauseAndQuitNewsIsThinnedOut) {
    std::vector<bool> news;
    hub->d_OnApplicationPauseEvent.add([&](bool paused) { news.push_back(paused); });
    hub->d_ApplicationQuit.add(note("quit"));
    hub->onQuit();
    Application::setPaused(true);
    Application::setFocused(false);
    runFrames(2);
    Application::setFocused(true);
    runFrames(2);
    Application::setPaused(false);
    hub->onQuit();
    destroyNow(&hub->sceneObject());
    EXPECT_THAT(news, ElementsAre(true, true, false));
    EXPECT_THAT(frames["quit"], ElementsAre(4));
}

TEST_F(UtilTimeline, EndingADelayEarlyFiresOnceEvenFromItsOwnEvent) {
    const auto delay = Delayed::S_Delay(host, 0)->S_SetWait([] { return true; });
    delay->d_DelayEndEvent = [&] {
        note("end")();
        delay->S_EndDelay();
    };
    runFrames(2);
    delay->S_EndDelay();
    runFrames(2);
    EXPECT_THAT(frames["end"], ElementsAre(2));
    EXPECT_THAT(log.messages(), ElementsAre("事件==nill------------------"));
}

TEST_F(UtilTimeline, AGradualValueAlwaysEndsOnItsEndValue) {
    const struct {
        double step;
        float from, to, duration, first;
        int reports, frames;
    } cases[] = {
        {1.0 / 60, 0, 10, 1, 10.0f / 60, 58, 57},
        {0.2, 0, 10, 1, 0.5f, 20, 19},
        {0.2, 3, 3, 1, 3, 1, 1},
        {0.2, 0, 10, 0, 10, 1, 1},
        {0.2, 0, 10, -1, 10, 1, 1},
        {0.2, 1e8f, 1e8f + 8, 1, 1e8f + 8, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.from, " to ", c.to, " in ", c.duration, " by ", c.step));
        Time::setStep(c.step);
        runFrames(1);
        frames.clear();
        const int start = Time::frameCount();
        std::vector<float> values;
        Delayed::S_floatGradual(host, c.from, c.to, c.duration, [&](float value) {
            values.push_back(value);
        })->d_DelayEndEvent = note("end");
        ASSERT_THAT(values, ElementsAre(testing::FloatEq(c.first)));
        runFrames(70);
        EXPECT_EQ(std::ssize(values), c.reports);
        EXPECT_EQ(values.back(), c.to);
        EXPECT_THAT(frames["end"], ElementsAre(start + c.frames));
    }
}

TEST_F(UtilTimeline, ARefreshHasOneLoopWhichItsConditionEndsForGood) {
    const auto refresh =
        C_LoopRefresh_Extend::S_LoopRefresh(host, 0.5f, note("refresh"), [] { return Time::frameCount() != 6; });
    refresh->S_Rerun();
    refresh->S_Rerun();
    runFrames(9);
    refresh->S_Update();
    refresh->S_Update();
    refresh->S_Rerun();
    refresh->S_Stop();
    runFrames(3);
    refresh->S_Update();
    EXPECT_THAT(frames["refresh"], ElementsAre(2, 4, 9));

    refresh->d_isCanRunCondiction = nullptr;
    refresh->S_Rerun();
    EXPECT_FALSE(refresh->isRuning);
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
}  // namespace hollin
