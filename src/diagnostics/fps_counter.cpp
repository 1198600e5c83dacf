#include "diagnostics/fps_counter.h"

#include "base/format.h"
#include "core/lua_script_mgr.h"
#include "engine/host/clock.h"

namespace hollin {

void FpsCounter::onUpdate() {
    constexpr float period = 0.5f;
    ++frames_;
    seconds_ += Time::unscaledDeltaTime();
    if (seconds_ >= period) {
        framesPerSecond_ = static_cast<float>(std::exchange(frames_, 0)) / std::exchange(seconds_, 0.0f);
    }
}

void FpsCounter::onGUI() {
    GUI::box({8, 8, 104, 24}, "FPS " + formatNumber(framesPerSecond_, "0.0"), GUI::skin.button);
    if (LuaScriptMgr::Instance && GUI::button({8, 36, 104, 24}, isProfiling_ ? "Stop profiler" : "Start profiler")) {
        toggleProfiler();
    }
}

void FpsCounter::toggleProfiler() {
    LuaScriptMgr& host = *LuaScriptMgr::Instance;
    isProfiling_ = !isProfiling_;
    if (isProfiling_) {
        host.AttachProfiler();
    } else {
        host.PrintProfiler();
        host.DetachProfiler();
    }
}

}  // namespace hollin
