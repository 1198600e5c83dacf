#pragma once

#include "engine/scene/component.h"

namespace hollin {

/// What becomes of an effect when its time is over: destroyed, returned to the effect pool, or switched off.
enum class DestroyType { Destroy, Pool, Active };

/// Ends its object `deleyTime` seconds of game time after each time it is shown. Deactivating it stops the clock.
class DelayDestroy final : public Component {
public:
    DestroyType destroyType = DestroyType::Destroy;
    float deleyTime = 0;
    bool isInit = false;  ///< It has started.

    /// Starts a timer beside any that is running.
    void Init() { startRoutine(endAfterDelay()); }

private:
    void onStart() override;
    void onEnable() override;

    Routine endAfterDelay();
};

/// Hides its object, with all below it, for `delayTime` seconds of game time after each time it is enabled.
class Delay final : public Component {
public:
    float delayTime = 1;
    bool isDelayActive = false;  ///< The delay is over.

private:
    void onEnable() override;
    void onDisable() override { isDelayActive = false; }

    void appear();
    void setAllActive(bool active);
};

}  // namespace hollin
