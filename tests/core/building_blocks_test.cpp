/*
 * Covers small core helpers: a pooled list, the tick scheduler, a component singleton, the global
 * text table and device queries. The scheduler is driven by hand, either through single updates or
 * through frames that are each followed by one update, so the expected texts spell out the exact
 * order of the callbacks.
 */
#include "binding/registry.h"
#include "core/destory_after.h"
#include "core/layer_config.h"
#include "core/mono_singleton.h"
#include "core/reuse_list.h"
#include "core/rw_global.h"
#include "core/system_info_manager.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "support/helpers.h"

namespace hollin {
namespace {

void tickFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runFrames(1);
        Tick::Update();
    }
}

TEST(ReuseList, DoublesWhenItRunsOutAndHalvesWhenIdle) {
    ReuseList<ReuseItem> list;
    std::vector<std::shared_ptr<ReuseItem>> taken;
    for (const int count : {4, 4, 4, 4, 8}) {
        taken.push_back(list.GetFreeItem());
        EXPECT_EQ(list.Count(), count);
    }
    // Only two of these four calls count, because taken[0] comes twice and the last item belongs
    // to another list. Three of eight items stay in use and the size holds; recycling one more
    // leaves two, and the list halves to 4. The shrunken list keeps taken[4], now at index 3, and
    // hands out the idle taken[0] next.
    for (const auto& item : {taken[0], taken[0], taken[1], ReuseList<ReuseItem>().GetFreeItem()}) {
        list.Recycle(item);
    }
    EXPECT_EQ(list.Count(), 8);
    list.RecycleAt(2);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[3], taken[4]);
    EXPECT_EQ(list.GetFreeItem(), taken[0]);
}

TEST(Tick, ActionsRunOncePerStepWhateverTheyChange) {
    std::string calls;
    std::vector<Action> fillers;
    const Action late = [&] { calls += "L"; };
    const Action last = [&] { calls += "z"; };
    // Changes the set of actions while that set is being run. The six fillers have already run in
    // the first step, and `late` waits for the second, where it comes before "r". `last` is added
    // twice but runs once per step.
    const Action rearrange = [&] {
        calls += "r";
        std::ranges::for_each(fillers, Tick::RemoveUpdate);
        Tick::AddUpdate(late);
    };
    for (int count = 0; count < 6; ++count) {
        Tick::AddUpdate(fillers.emplace_back([&] { calls += "."; }));
    }
    for (const Action& action : {rearrange, last, last}) {
        Tick::AddUpdate(action);
    }
    Tick::Update();
    EXPECT_EQ(std::exchange(calls, ""), "......rz");
    Tick::Update();
    EXPECT_EQ(calls, "Lrz");
}

TEST(Tick, TimedCallbacksKeepTheirClockAndCount) {
    Time::setStep(0.25);
    // With steps of 0.25 at half speed, scaled time grows by 0.125 a frame. The 0.5 second
    // callback ignores the scale and runs in frames 2 and 4, while the delayed one, given false,
    // follows it and runs in frame 6, as 6 * 0.125 = 0.75.
    Tick::setTimeScale(0.5f);
    std::string calls;
    Tick::AddCallback([&] { calls += "r"; }, 0.5f, 2);
    Tick::AddDelayCallback(
        0.75f, [&] { calls += "g"; }, false);
    const int id = Tick::AddCallback(Callback<void(char)>([&](char c) { calls += c; }), 0, 0, true, '.');
    const Handle<DestoryAfter> doomed = SceneObject::create()->addComponent<DestoryAfter>();

    tickFrames(6);
    Tick::RemoveCallback(id);
    tickFrames(13);
    EXPECT_EQ(calls, ".r..r..g.");
    EXPECT_TRUE(doomed);
    tickFrames(1);
    EXPECT_FALSE(doomed);

    // Zero is refused with an error, yet it has reached Time by then; the reciprocal keeps the
    // value of the last accepted scale, 1 / 0.5 = 2.
    EXPECT_EQ(errorOf([] { Tick::setTimeScale(0); }), "不能设置为0");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Tick::reciprocalTimeScale(), 2);
}

class Weather : public MonoSingleton<Weather> {};

TEST(MonoSingleton, MakesItsObjectAgainOnceItIsDestroyed) {
    Registry().component<Weather>("Weather");
    const Handle<Weather> first = Weather::Instance();
    EXPECT_EQ(first->name(), "Weather");
    EXPECT_EQ(Weather::Instance(), first);
    destroyNow(first);
    EXPECT_TRUE(Weather::Instance());
    // One root means that the destroyed object has left the scene and that a single new one took
    // its place.
    EXPECT_EQ(Scene::roots().size(), 1u);
}

TEST(ProcessTables, WarnAboutReplacedAndMissingTexts) {
    LogRecorder log;
    RWGlobal::setGlobalValue("k", "old");
    RWGlobal::setGlobalValue("k", "new");
    // A missing key reads as empty text and leaves a message, so the sum is just "new". Setting a
    // key for the first time logs nothing; replacing it logs the key, the old text and the new
    // one.
    EXPECT_EQ(RWGlobal::getGlobalValue("k") + RWGlobal::getGlobalValue("x"), "new");
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("contanis key ....k"), HasSubstr("k.==..old"),
                                            HasSubstr("k.==..new"), HasSubstr("not contains key...x")));
    EXPECT_EQ(LayerConfig::UIMask, 32);
    Device::facts().reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(SystemInfoManager::Instance().GetNetWorkType(), NetWorkType::NetworkCutDown);
}

}  // namespace
}  // namespace hollin
