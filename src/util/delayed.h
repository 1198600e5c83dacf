#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hollin {

/// The handle of a delayed action. The routine owns it, so the caller may drop it once the end event is attached.
class C_Coroutine final : public AnyObject {
public:
    explicit C_Coroutine(Handle<Component> mono);

    std::shared_ptr<C_Coroutine> S_SetWait(Callback<bool()> waitEvent);

    /// Fires the end event now and drops the wait condition. The routine itself runs on to its end.
    void S_EndDelay();

    Handle<Component> mono;

    /// Fired at most once.
    Action d_DelayEndEvent;

    /// The script stack that asked for the delay, for the error lines.
    std::string stackTrace;

    /// Holds the end event back, after the delay is over, for as long as it answers true.
    Callback<bool()> d_ConditionEndWaitEvent;

    /// Set it to cancel: the routine ends at its next check, without the end event.
    bool isStop = false;
};

/// Deferred actions, each a routine on the host `mono`; they end silently with their host. Attach the end event to the
/// handle right after the call.
class C_Extend_Delayed {
public:
    using Result = std::shared_ptr<C_Coroutine>;

    /// Seconds of game time; 0 or less is the next frame.
    static Result S_Delay(Component& mono, float duration);
    static Result S_Delay(Component& mono, float minTime, float maxTime);

    /// Waits for as long as `waitObj`, asked once a frame from the next one on, answers true.
    static Result S_Delay(Component& mono, Callback<bool()> waitObj);
    static Result S_Delay(Component& mono, Wait waitObj);

    /// At least one frame.
    static Result S_DelayFrame(Component& mono, int delayFrame);

    /// Reports a value once a frame, the first inside this call and the last exactly `endValue`.
    static Result S_floatGradual(Component& mono, float startValue, float endValue, float duration,
                                 Callback<void(float)> changeEvent);

    /// `count` times: waits `startTime`, calls `startEvent`, waits `endTime`, calls `endEvent`. Without any cycle it
    /// ends inside this call, before an end event can be attached.
    static Result S_Loop(Component& mono, int count, float startTime, float endTime, Action startEvent,
                         Action endEvent);
};

}  // namespace hollin
