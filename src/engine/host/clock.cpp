/*
 * Drives game, unscaled and real time from one process-wide state. beginFrame() advances them once
 * per frame, either from the steady clock or by a fixed step, and the frame-based getters return
 * what it stored. The wall clock is the system's until setWallClock() ties it to the real-time
 * clock by an offset.
 */
#include "engine/host/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/process_wide.h"

namespace hollin {
namespace {

/// After a stall the game goes on from where it was instead of leaping.
constexpr double longestFrame = 1.0 / 3;
constexpr int mostFixedStepsPerFrame = 50;

struct Clocks {
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    // Zero stands for no step, and a negative value counts as none too.
    std::atomic<double> step = 0;
    std::atomic<double> steppedRealtime = 0;
    std::atomic<bool> wallIsSet = false;
    std::atomic<std::int64_t> wallAtOrigin = 0;

    double time = 0;
    double delta = 0;
    double unscaledTime = 0;
    double unscaledDelta = 0;
    double fixedBacklog = 0;
    float scale = 1;
    int frameCount = 0;
};

Clocks& clocks() {
    return processWide<Clocks>();
}

std::int64_t realMicroseconds() {
    return truncateToInt64(std::round(Time::preciseRealtime() * 1e6));
}

}  // namespace

float Time::time() {
    return static_cast<float>(clocks().time);
}

double Time::preciseTime() {
    return clocks().time;
}

float Time::deltaTime() {
    return static_cast<float>(clocks().delta);
}

float Time::unscaledTime() {
    return static_cast<float>(clocks().unscaledTime);
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(clocks().unscaledDelta);
}

float Time::timeScale() {
    return clocks().scale;
}

void Time::setTimeScale(float scale) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(scale >= 0 && scale <= 100)) {
        throw ArgumentError("the time scale must lie between 0 and 100");
    }
    clocks().scale = scale;
}

int Time::frameCount() {
    return clocks().frameCount;
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(preciseRealtime());
}

double Time::preciseRealtime() {
    if (isStepped()) {
        return clocks().steppedRealtime;
    }
    const auto origin = clocks().origin;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

std::int64_t Time::unixMicroseconds() {
    if (clocks().wallIsSet) {
        return clocks().wallAtOrigin + realMicroseconds();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void Time::setStep(std::optional<double> seconds) {
    // Stored before the step, so that a thread that sees stepping begin reads the current frame's
    // time and not a stale one.
    clocks().steppedRealtime = clocks().unscaledTime;
    clocks().step = seconds.value_or(0);
}

bool Time::isStepped() {
    return clocks().step > 0;
}

void Time::setWallClock(std::int64_t unixMicroseconds) {
    // If real time is 250,000 when the clock is set to 1,000,000, the offset is 750,000, and at
    // 400,000 the clock reads 1,150,000. The flag is set last, so whoever sees it also sees the
    // offset.
    clocks().wallAtOrigin = unixMicroseconds - realMicroseconds();
    clocks().wallIsSet = true;
}

int Time::beginFrame() {
    Clocks& now = clocks();
    if (isStepped()) {
        now.unscaledDelta = now.step;
        now.delta = now.unscaledDelta * now.scale;
        now.steppedRealtime = now.unscaledTime + now.unscaledDelta;
    } else {
        // After stepping ends, unscaled time may be ahead of the steady clock; the delta then
        // stays 0 until real time catches up.
        now.unscaledDelta = std::max(preciseRealtime() - now.unscaledTime, 0.0);
        // Only game time is capped, and before scaling: a stall of 2 s at scale 1 adds 2 s to
        // unscaled time but a third of a second to game time.
        now.delta = std::min(now.unscaledDelta, longestFrame) * now.scale;
    }
    now.unscaledTime += now.unscaledDelta;
    now.time += now.delta;
    ++now.frameCount;

    // The remainder carries over: a delta of 0.05 gives 2 steps and leaves 0.01, so the next 0.05
    // gives 3.
    now.fixedBacklog += now.delta;
    const double fixedSteps = std::floor(now.fixedBacklog / fixedDeltaTime());
    now.fixedBacklog -= fixedSteps * fixedDeltaTime();
    // The full count has already left the backlog, so steps beyond the limit are dropped and not
    // made up later.
    return std::min(truncateToInt(fixedSteps), mostFixedStepsPerFrame);
}

}  // namespace hollin
