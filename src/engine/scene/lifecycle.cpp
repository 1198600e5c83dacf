/*
 * Turns component flags into callbacks. `settle` compares what the flags demand with how the
 * component last ran and sends the difference. A component that begins to run waits in `unstarted`
 * until `startNewComponents` moves it to the tick lists, which the three update calls walk.
 * Leaving those lists is lazy: a stopped component is skipped until `sweep` drops it and frees the
 * buried objects.
 */
#include "engine/scene/lifecycle.h"

#include <vector>

#include "base/process_wide.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"

namespace hollin {

// Plain pointers are safe here: `sweep` drops destroyed components before it frees them.
struct Lifecycle::TickList {
    Component::Tick tick;
    std::vector<Component*> components;
};

struct Lifecycle::State {
    TickList lists[3] = {{Component::FixedUpdate}, {Component::Update}, {Component::LateUpdate}};
    std::vector<Handle<Component>> unstarted;
    std::vector<std::shared_ptr<AnyObject>> buried;
};

void Lifecycle::settle(Component& component) {
    const auto isActive = [&] {
        return !component.dying_ && component.owner_ && component.owner_->activeInHierarchy();
    };
    if (!component.created_ && isActive()) {
        // Set before the callback, so that a `settle` from within `onCreate` cannot create the
        // component twice.
        component.created_ = true;
        runGuarded([&] { component.onCreate(); });
    }
    // Activity is worked out again here, because `onCreate` may have deactivated or destroyed the
    // object.
    const bool shouldRun = component.enabled_ && isActive();
    if (shouldRun == component.running_) {
        return;
    }
    // Recorded before the callbacks: if `onEnable` clears `enabled_` and settles again, the nested
    // call sees a running component and sends `onDisable`.
    component.running_ = shouldRun;
    if (shouldRun) {
        enlist(component);
        runGuarded([&] { component.onEnable(); });
    } else {
        runGuarded([&] { component.onDisable(); });
    }
}

void Lifecycle::end(Component& component) {
    if (std::exchange(component.dying_, true)) {
        return;
    }
    // With `dying_` set the component counts as inactive, so this can send `onDisable` but never
    // `onCreate`.
    settle(component);
    if (component.created_) {
        runGuarded([&] { component.onDestroy(); });
    }
}

void Lifecycle::bury(std::shared_ptr<AnyObject> object) {
    processWide<State>().buried.push_back(std::move(object));
}

void Lifecycle::enlist(Component& component) {
    State& state = processWide<State>();
    if (!component.started_) {
        // Stopping and running again before the start queues a second entry, which
        // `startNewComponents` passes over because `started_` is set by then.
        state.unstarted.emplace_back(&component);
        return;
    }
    for (TickList& list : state.lists) {
        if (!((component.listedTicks_ | component.unwantedTicks_) & list.tick)) {
            component.listedTicks_ |= list.tick;
            list.components.push_back(&component);
        }
    }
}

void Lifecycle::startNewComponents() {
    std::vector<Handle<Component>>& unstarted = processWide<State>().unstarted;
    // What a start callback creates starts in this pass too; the bound keeps an endless chain from holding the frame.
    const std::size_t limit = unstarted.size() + 100'000;
    std::size_t next = 0;
    for (; next < std::min(unstarted.size(), limit); ++next) {
        Component* component = unstarted[next].get();
        if (component && component->running_ && !component->started_) {
            component->started_ = true;
            enlist(*component);
            runGuarded([&] { component->onStart(); });
        }
    }
    unstarted.erase(unstarted.begin(), unstarted.begin() + next);
}

void Lifecycle::tick(const TickList& list, void (Component::*callback)()) {
    // The count is taken once, so a component listed during the walk first ticks in the next one.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component& component = *list.components[i];
        if (component.running_) {
            runGuarded([&] { (component.*callback)(); });
        }
    }
}

void Lifecycle::fixedUpdate() {
    tick(processWide<State>().lists[0], &Component::onFixedUpdate);
}

void Lifecycle::update() {
    tick(processWide<State>().lists[1], &Component::onUpdate);
}

void Lifecycle::lateUpdate() {
    tick(processWide<State>().lists[2], &Component::onLateUpdate);
}

void Lifecycle::sweep() {
    State& state = processWide<State>();
    for (TickList& list : state.lists) {
        std::erase_if(list.components, [&](Component* component) {
            const bool idle = !component->running_ || (component->unwantedTicks_ & list.tick);
            if (idle) {
                // Without clearing the bit, `enlist` would take the component for listed and it
                // would never tick again.
                component->listedTicks_ &= ~list.tick;
            }
            return idle;
        });
    }
    // Destructors may bury more, which waits for the next sweep.
    const auto freed = std::exchange(state.buried, {});
}

}  // namespace hollin
