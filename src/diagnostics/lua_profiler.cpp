/*
 * Times script sections on a stack; when one ends, its elapsed time, nested sections included, is
 * added to its name's total.
 */
#include "diagnostics/lua_profiler.h"

#include "engine/host/clock.h"

namespace hollin {

void LuaProfiler::BeginSample(std::string name) {
    open_.push_back({std::move(name), Time::preciseRealtime()});
}

void LuaProfiler::EndSample() {
    if (!open_.empty()) {
        (*totals_)[open_.back().name] += Time::preciseRealtime() - open_.back().start;
        open_.pop_back();
    }
}

void LuaProfiler::Clear() {
    open_.clear();
    totals_->clear();
}

}  // namespace hollin
