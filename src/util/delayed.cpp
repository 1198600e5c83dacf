/*
 * Runs delays as routines on a host component. Each function of C_Extend_Delayed goes through
 * start, which makes a C_Coroutine, starts a routine with it and returns it, so that the caller
 * can attach an end event, add a condition or stop it. The routines wait in their own ways and
 * then share finish, which calls the end event. A Reporter settles how an error from a caller's
 * action is logged.
 */
#include "util/delayed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/format.h"
#include "base/maths.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/host/random.h"

namespace hollin {
namespace {

using Delay = std::shared_ptr<C_Coroutine>;
using Reporter = void (*)(const std::exception& error, const C_Coroutine& delay);

void reportBriefly(const std::exception& error, const C_Coroutine& delay) {
    Log::error(formatText("错误.___{0}.______\n{1}\n=====\n", fullTextOf(error), delay.stackTrace));
}

void reportInFull(const std::exception& error, const C_Coroutine& delay) {
    Log::error(formatText("错误.___{0}.______\n{1}\n=========\n{2}\n============\n", error.what(), stackOf(error),
                          delay.stackTrace));
}

void reportAsException(const std::exception& error, const C_Coroutine&) {
    Log::exception(error);
}

// An exception stops here and does not end the routine, so runCycles can go on with its next
// cycle.
void callReporting(const Action& action, const C_Coroutine& delay, Reporter report) {
    try {
        action();
    } catch (const std::exception& error) {
        report(error, delay);
    }
}

/// How every delay ends: the wait condition, then the end event.
Routine finish(Delay delay, Reporter report) {
    // True means keep waiting. The condition is asked before the first pause, so one that is
    // already false costs no extra frame.
    while (delay->d_ConditionEndWaitEvent()) {
        co_await nextFrame();
    }
    if (delay->d_DelayEndEvent) {
        // The event is taken out before it runs, so an S_EndDelay from inside it cannot run it
        // again.
        callReporting(std::exchange(delay->d_DelayEndEvent, nullptr), *delay, report);
    } else {
        Log::warning("事件==nill------------------");
    }
}

Routine afterWait(Delay delay, Wait wait, Reporter report) {
    co_await wait;
    // Read after the wait, so a stop at any time during it counts.
    if (!delay->isStop) {
        co_await finish(delay, report);
    }
}

Routine afterCondition(Delay delay, Callback<bool()> keepWaiting) {
    // One frame passes before the condition is first asked, even if it is false from the start.
    do {
        co_await nextFrame();
    } while (keepWaiting());
    if (!delay->isStop) {
        co_await finish(delay, reportInFull);
    }
}

Routine moveGradually(Delay delay, float startValue, float endValue, float duration, Callback<void(float)> change) {
    const float span = endValue - startValue;
    // A little more than the largest step, so that the value cannot jump over its end.
    const float nearEnough = std::abs(span * 0.06f / duration);
    float value = startValue;
    while (!delay->isStop) {
        // Frame time is held between 0.005 and 0.05 seconds. From 0 to 10 over 2 seconds a step is
        // thus 0.025 to 0.25, below the nearEnough of 0.3, and a slow frame lengthens the move
        // instead of making it jump.
        const float next = value + span * clamp(Time::deltaTime(), 0.005f, 0.05f) / duration;
        // Covers a duration of zero or less, a step too small to change the float, as when start
        // and end are equal, and an infinite or undefined result.
        if (duration <= 0 || next == value || !std::isfinite(next)) {
            // Such a value would never arrive.
            change(endValue);
            co_await afterWait(delay, nextFrame(), reportAsException);
            co_return;
        }
        value = next;
        change(value);
        co_await nextFrame();
        if (std::abs(endValue - value) < nearEnough) {
            if (!delay->isStop) {
                change(endValue);
            }
            co_await finish(delay, reportAsException);
            co_return;
        }
    }
}

Routine runCycles(Delay delay, int count, float startTime, float endTime, Action startEvent, Action endEvent) {
    const Reporter ignore = [](const std::exception&, const C_Coroutine&) {};
    // A count of zero or less goes straight to finish. A stop noticed after either wait leaves
    // without it.
    for (int cycle = 0; cycle < count; ++cycle) {
        co_await seconds(startTime);
        if (delay->isStop) {
            co_return;
        }
        // An error of startEvent is dropped without a log, while one of endEvent is logged in
        // full.
        callReporting(startEvent, *delay, ignore);
        co_await seconds(endTime);
        if (delay->isStop) {
            co_return;
        }
        callReporting(endEvent, *delay, reportInFull);
    }
    co_await finish(delay, reportAsException);
}

// The routines take their parameters by value, because they outlive this call and a reference to a
// local here would dangle. Their copy of the pointer also keeps the delay alive when the caller
// drops the result.
Delay start(Component& host, auto routine, auto... arguments) {
    const Delay delay = std::make_shared<C_Coroutine>(&host);
    host.startRoutine(routine(delay, std::move(arguments)...));
    return delay;
}

}  // namespace

// The stack is recorded now, since it no longer shows who started the delay once the routine
// resumes.
C_Coroutine::C_Coroutine(Handle<Component> mono) : mono(std::move(mono)), stackTrace(Log::currentStack()) {}

Delay C_Coroutine::S_SetWait(Callback<bool()> waitEvent) {
    // This comes on top of the delay's own wait, as finish asks it only afterwards.
    d_ConditionEndWaitEvent = std::move(waitEvent);
    return sharedOf(*this);
}

void C_Coroutine::S_EndDelay() {
    d_ConditionEndWaitEvent = nullptr;
    // Taken out first, since the event may well end the delay itself.
    const Action endEvent = std::exchange(d_DelayEndEvent, nullptr);
    endEvent();
}

Delay C_Extend_Delayed::S_Delay(Component& mono, float duration) {
    return start(mono, afterWait, seconds(duration), reportBriefly);
}

Delay C_Extend_Delayed::S_Delay(Component& mono, float minTime, float maxTime) {
    // The length is drawn once, at the start.
    return S_Delay(mono, Random::range(minTime, maxTime));
}

Delay C_Extend_Delayed::S_Delay(Component& mono, Callback<bool()> waitObj) {
    return start(mono, afterCondition, std::move(waitObj));
}

Delay C_Extend_Delayed::S_Delay(Component& mono, Wait waitObj) {
    return start(mono, afterWait, waitObj, reportInFull);
}

Delay C_Extend_Delayed::S_DelayFrame(Component& mono, int delayFrame) {
    // Started in frame 100 with 3, it keeps waiting through frame 102 and ends in 103. Both 0 and
    // 1 end in the next frame, as afterCondition lets one pass first.
    return S_Delay(mono, [first = Time::frameCount(), delayFrame] { return Time::frameCount() - first < delayFrame; });
}

Delay C_Extend_Delayed::S_floatGradual(Component& mono, float startValue, float endValue, float duration,
                                       Callback<void(float)> changeEvent) {
    return start(mono, moveGradually, startValue, endValue, duration, std::move(changeEvent));
}

Delay C_Extend_Delayed::S_Loop(Component& mono, int count, float startTime, float endTime, Action startEvent,
                               Action endEvent) {
    return start(mono, runCycles, count, startTime, endTime, std::move(startEvent), std::move(endEvent));
}

}  // namespace hollin
