#include "util/loop_refresh.h"

#include "base/format.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"

namespace hollin {

C_LoopRefresh::C_LoopRefresh(Handle<Component> mono, float intervalTime, Action d_RefreshEvent,
                             Callback<bool()> d_isCanRunCondiction)
    : mono(std::move(mono)),
      intervalTime(intervalTime),
      d_RefreshEvent(std::move(d_RefreshEvent)),
      d_isCanRunCondiction(std::move(d_isCanRunCondiction)) {}

void C_LoopRefresh::S_Rerun() {
    if (hasCondition()) {
        mono->startRoutine(loop(++o_loopId));
        isRuning = true;
    }
}

void C_LoopRefresh::S_Stop() {
    isRuning = false;
    ++o_loopId;
}

void C_LoopRefresh::S_Update() {
    if (isRuning && hasCondition() && mayRun() && Time::time() - startTime > intervalTime) {
        startTime = Time::time();
        d_RefreshEvent();
    }
}

Routine C_LoopRefresh::loop(int loopId) {
    for (;;) {
        co_await seconds(intervalTime);
        if (o_loopId != loopId || !mayRun()) {
            co_return;
        }
        try {
            d_RefreshEvent();
        } catch (const std::exception& error) {
            Log::error(formatText("错误__{0}__{1}_ ", Time::frameCount(), fullTextOf(error)));
        }
    }
}

bool C_LoopRefresh::hasCondition() const {
    if (!d_isCanRunCondiction) {
        Log::error("C_LoopRefresh needs a run condition");
        return false;
    }
    return true;
}

bool C_LoopRefresh::mayRun() {
    const bool holds = d_isCanRunCondiction();
    if (!holds) {
        ++o_loopId;
    }
    return holds;
}

std::shared_ptr<C_LoopRefresh> C_LoopRefresh_Extend::S_LoopRefresh(Component& mono, float IntervalTime,
                                                                   Action d_RefreshEvent,
                                                                   Callback<bool()> d_CondictionEvent) {
    return std::make_shared<C_LoopRefresh>(&mono, IntervalTime, std::move(d_RefreshEvent),
                                           std::move(d_CondictionEvent));
}

}  // namespace hollin
