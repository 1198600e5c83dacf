#pragma once

#include <cstdint>
#include <optional>

#include "base/date_time.h"

namespace hollin {

/// The engine's clocks, in seconds. The real and the wall clock may be read from any thread.
class Time {
public:
    /// Game time at the start of this frame, and its advance since the last; both follow the time scale.
    static float time();
    static double preciseTime();
    static float deltaTime();

    static float unscaledTime();
    static float unscaledDeltaTime();

    static float timeScale();

    /// Throws an ArgumentError outside 0..100.
    static void setTimeScale(float scale);

    static constexpr float fixedDeltaTime() { return 0.02f; }

    /// 0 before the first frame.
    static int frameCount();

    static float realtimeSinceStartup();
    static double preciseRealtime();

    static std::int64_t unixMicroseconds();
    static std::int64_t unixMilliseconds() { return unixMicroseconds() / 1000; }
    static DateTime localNow() { return DateTime::local(unixMicroseconds()); }
    static DateTime utcNow() { return DateTime::utc(unixMicroseconds()); }

    /// With a step, game time and real time advance by exactly that much per frame, and frames do not wait.
    static void setStep(std::optional<double> seconds);
    static bool isStepped();

    /// From now on the wall clock starts at this moment and follows the real-time clock.
    static void setWallClock(std::int64_t unixMicroseconds);

    /// For the frame loop: moves the clocks to a new frame and says how many fixed steps fall into it.
    static int beginFrame();
};

}  // namespace hollin
