#include "util/mono_monitor.h"

#include <algorithm>

#include "base/format.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "util/lasting_component.h"

namespace hollin {
namespace {

constexpr std::uint8_t pauseNews = 1;
constexpr std::uint8_t focusNews = 2;
constexpr float secondsBetweenPauseNews = 1;
constexpr float secondsBetweenQuitNews = 0.2f;

}  // namespace

Handle<C_MonoMonitor> C_MonoMonitor::GetInstance() {
    return lastingComponent(instance, "MonoMonitor");
}

void C_MonoMonitor::S_UpdateEventAdd(float internalTime, Action updateEvent) {
    if (isRegistered(updateEvent)) {
        return;
    }
    const auto waiting = std::ranges::find(waitAddActionDic, updateEvent, &IntervalAction::action);
    if (waiting != waitAddActionDic.end()) {
        waiting->interval = internalTime;
    } else {
        waitAddActionDic.push_back({std::move(updateEvent), internalTime});
    }
}

void C_MonoMonitor::S_UpdateEventRemove(Action updateEvent) {
    if (isRegistered(updateEvent)) {
        waitRemoveActionList.push_back(std::move(updateEvent));
    }
}

void C_MonoMonitor::S_OnApplicationPause(bool pause, std::uint8_t eventType) {
    const float now = Time::realtimeSinceStartup();
    const auto last = eventTypeDic.find(eventType);
    if (last != eventTypeDic.end() && last->second > now - secondsBetweenPauseNews) {
        return;
    }
    eventTypeDic[eventType] = now;
    d_OnApplicationPauseEvent(pause);
}

void C_MonoMonitor::S_ApplicationQuit() {
    if (Time::time() < lastApplicationQuitTime + secondsBetweenQuitNews) {
        return;
    }
    lastApplicationQuitTime = Time::time();
    d_ApplicationQuit();
}

void C_MonoMonitor::onPause(bool paused) {
    Log::info(concat("暂停事件 ", paused));
    S_OnApplicationPause(paused, pauseNews);
}

void C_MonoMonitor::onFocus(bool focused) {
    Log::info(concat("失去焦点事件 ", focused));
    S_OnApplicationPause(!focused, focusNews);
}

void C_MonoMonitor::onUpdate() {
    try {
        d_UpdateEvent();
    } catch (const std::exception& error) {
        Log::error("错误__" + fullTextOf(error));
    }
    runDueActions();
    applyWaitingChanges();
}

bool C_MonoMonitor::isRegistered(const Action& action) const {
    return std::ranges::find(updateEventDic, action, &IntervalAction::action) != updateEventDic.end();
}

void C_MonoMonitor::runDueActions() {
    const float now = Time::time();
    for (IntervalAction& entry : updateEventDic) {
        if (now - entry.startTime > entry.interval) {
            entry.startTime = now;
            try {
                entry.action();
            } catch (const std::exception& error) {
                Log::error("错误___" + fullTextOf(error));
            }
        }
    }
}

void C_MonoMonitor::applyWaitingChanges() {
    // An action whose owner is destroyed can never run again, and nobody is left to remove it.
    std::erase_if(updateEventDic, [this](const IntervalAction& entry) {
        return !entry.action || std::ranges::count(waitRemoveActionList, entry.action) > 0;
    });
    waitRemoveActionList.clear();

    for (IntervalAction& entry : waitAddActionDic) {
        entry.startTime = Time::time();
        updateEventDic.push_back(std::move(entry));
    }
    waitAddActionDic.clear();
}

}  // namespace hollin
