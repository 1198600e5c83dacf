/*
 * Checks the services around the engine: logging, stored settings, clocks, random numbers and the
 * bridge to Java. The tests call them directly, and only the one for the clocks runs frames. Much
 * of the state is global, such as the log's switch, the data folder and the time scale.
 */
#include <atomic>
#include <set>
#include <thread>

#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/java_bridge.h"
#include "engine/host/random.h"
#include "engine/host/stored_settings.h"
#include "support/helpers.h"

namespace hollin {
namespace {

TEST(Log, ThreadedLinesReachOnlyTheirHooksAndHooksMayLog) {
    std::atomic<int> onMain = 0;
    const Log::Hook countAndLog = [&](const LogRecord&) {
        // Logging from inside a hook must not call the hooks again, or this one would never
        // return.
        ++onMain;
        Log::error("from a hook");
    };
    Log::addHook(countAndLog, Log::Threads::Main);
    const LogRecorder everything;

    std::thread([] { Log::info("elsewhere"); }).join();
    Log::warning("here");
    Log::setEnabled(false);
    Log::error("dropped");
    // Exceptions are reported even while the log is switched off. The main hook therefore counts
    // "here" and this one; "elsewhere" came from another thread.
    Log::exception(KeyError("kept"));
    Log::removeHook(countAndLog);

    EXPECT_EQ(onMain, 2);
    EXPECT_THAT(everything.messages(), ElementsAre("elsewhere", "here", "KeyError: kept"));
}

TEST(StoredSettings, AreWrittenAtAPauseAndReadBackExactly) {
    // The length is given because the zero byte would otherwise end the string early; the last
    // character takes three bytes.
    const std::string awkward("a=b\n\0\xFF中", 9);
    StoredSettings::setString(awkward, awkward);
    StoredSettings::setInt("least", INT32_MIN);
    StoredSettings::setFloat("third", 1.0f / 3);
    // The pause is what writes the settings to their file.
    Application::setPaused(true);

    // Changing the folder and changing it back makes the store read its file again.
    const std::string folder = std::exchange(Application::facts().persistentDataPath, scratchPath("other"));
    EXPECT_FALSE(StoredSettings::hasKey("least"));
    Application::facts().persistentDataPath = folder;

    EXPECT_EQ(StoredSettings::getString(awkward), awkward);
    EXPECT_EQ(StoredSettings::getInt("least"), INT32_MIN);
    EXPECT_EQ(StoredSettings::getFloat("third"), 1.0f / 3);
    // The key holds a float, so reading it as an integer gives the default.
    EXPECT_EQ(StoredSettings::getInt("third", 7), 7);
}

TEST(Clocks, StepTogetherAndOnlyGameTimeFollowsTheScale) {
    Time::setStep(0.5);
    Time::setWallClock(1'000'000);
    Time::setTimeScale(0.5f);
    runFrames(4);

    // Four steps of 0.5 make 2 seconds of real time and, at half scale, 1 second of game time. The
    // wall clock is set in microseconds, so it goes from 1000 to 3000 milliseconds.
    EXPECT_EQ(Time::time(), 1);
    EXPECT_EQ(Time::realtimeSinceStartup(), 2);
    EXPECT_EQ(Time::unixMilliseconds(), 3000);
}

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperEnd) {
    const auto draw = [] {
        Random::seed(5);
        std::vector<int> numbers(100);
        std::generate(numbers.begin(), numbers.end(), [] { return Random::range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(draw(), numbers);
    // A hundred draws are enough to meet each permitted number, and 2 must not be among them.
    EXPECT_THAT(std::set<int>(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1));
    EXPECT_THAT(newGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(JavaBridge, WithoutAHostNamesWhatItCouldNotReach) {
    EXPECT_THAT(errorOf([] { JavaBridge::current().findClass("com.example.Host"); }), HasSubstr("com.example.Host"));
}

}  // namespace
}  // namespace hollin
