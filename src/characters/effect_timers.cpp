/*
 * Runs two opposite timers for effects: one ends its object after a delay, the other hides its
 * object and shows it after one. Both begin again through onEnable, guarded by a flag.
 */
#include "characters/effect_timers.h"

#include "characters/object_factory.h"
#include "engine/scene/scene_object.h"

namespace hollin {

void DelayDestroy::onStart() {
    Init();
    isInit = true;
}

// The first enable comes before onStart, while isInit is still false. Without that test, two
// timers would run from the first showing.
void DelayDestroy::onEnable() {
    if (isInit) {
        Init();
    }
}

Routine DelayDestroy::endAfterDelay() {
    co_await seconds(deleyTime);
    switch (destroyType) {
        case DestroyType::Destroy:
            destroy(&sceneObject());
            break;
        case DestroyType::Pool:
            ObjectFactory::Instance()->DespawnEffect(&transform());
            break;
        case DestroyType::Active:
            sceneObject().setActive(false);
            break;
    }
}

void Delay::onEnable() {
    if (!isDelayActive) {
        cancelTimedCalls();
        callAfter(delayTime, Action::bind<&Delay::appear>(this));
        setAllActive(false);
    }
}

void Delay::appear() {
    // Set before the parts are switched on, because that enables this component again and onEnable
    // would start another delay.
    isDelayActive = true;
    setAllActive(true);
}

void Delay::setAllActive(bool active) {
    for (const Handle<Transform>& part : sceneObject().getComponentsInChildren<Transform>(Inactive::Include)) {
        if (part) {
            part->sceneObject().setActive(active);
        }
    }
}

}  // namespace hollin
