#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"

namespace hollin {

/// The frame hub. It gives code that is not a component the engine's frame, pause and quit calls, runs actions at
/// intervals, and hosts routines. It is made on first use and survives scene loads.
class C_MonoMonitor final : public Component {
public:
    static Handle<C_MonoMonitor> GetInstance();
    static Handle<Component> mono() { return GetInstance(); }

    /// Calls `updateEvent` whenever more than `internalTime` seconds of game time have passed since its last call.
    /// It is registered at the end of the hub's next frame step; one that is registered already is left as it is.
    void S_UpdateEventAdd(float internalTime, Action updateEvent);

    /// Takes effect at the end of the hub's next frame step, so the action may run once more. An action that is still
    /// waiting to be registered is not removed.
    void S_UpdateEventRemove(Action updateEvent);

    /// Raises the pause event, unless news of the same kind (1 pause, 2 focus) passed less than a second ago.
    void S_OnApplicationPause(bool pause, std::uint8_t eventType);

    /// Raises the quit event, at most once in 0.2 seconds of game time.
    void S_ApplicationQuit();

    void onPause(bool paused) override;
    void onFocus(bool focused) override;
    void onQuit() override { S_ApplicationQuit(); }

    Event<> d_UpdateEvent;
    Event<> d_FixedUpdateEvent;
    Event<> d_LateUpdateEvent;

    /// True for a pause and for a loss of the focus; one trip to the background can report both.
    Event<bool> d_OnApplicationPauseEvent;
    Event<> d_ApplicationQuit;

private:
    struct IntervalAction {
        Action action;
        float interval = 0;
        float startTime = 0;  ///< The game time of the last call, or of the registration.
    };

    void onUpdate() override;
    void onFixedUpdate() override { d_FixedUpdateEvent(); }
    void onLateUpdate() override { d_LateUpdateEvent(); }
    void onDestroy() override { S_ApplicationQuit(); }

    bool isRegistered(const Action& action) const;
    void runDueActions();
    void applyWaitingChanges();

    static inline Handle<C_MonoMonitor> instance;

    std::vector<IntervalAction> waitAddActionDic;
    std::vector<Action> waitRemoveActionList;
    std::vector<IntervalAction> updateEventDic;
    std::map<std::uint8_t, float> eventTypeDic;
    float lastApplicationQuitTime = 0;
};

}  // namespace hollin
