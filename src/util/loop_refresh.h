#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hollin {

/// Repeats a refresh at an interval of game time for as long as a condition holds.
class C_LoopRefresh final : public AnyObject {
public:
    C_LoopRefresh(Handle<Component> mono, float intervalTime, Action d_RefreshEvent,
                  Callback<bool()> d_isCanRunCondiction);

    /// Starts the loop, in place of any that is running. A condition that answers false ends it until the next call.
    void S_Rerun();
    void S_Stop();

    /// The same refresh by polling, for a caller that calls this every frame.
    void S_Update();

    Handle<Component> mono;
    int o_loopId = 0;  ///< Only the loop that carries this number goes on.
    float intervalTime;
    Action d_RefreshEvent;
    Callback<bool()> d_isCanRunCondiction;
    bool isRuning = false;
    float startTime = 0;

private:
    Routine loop(int loopId);
    bool hasCondition() const;
    bool mayRun();
};

class C_LoopRefresh_Extend {
public:
    /// Nothing runs until `S_Rerun`.
    static std::shared_ptr<C_LoopRefresh> S_LoopRefresh(Component& mono, float IntervalTime, Action d_RefreshEvent,
                                                        Callback<bool()> d_CondictionEvent);
};

}  // namespace hollin
