#pragma once

#include "binding/convert_shared.h"

// An event field serves scripts only in `e = e + fn` and `e = e - fn`. Reading it gives an EventField, the operator
// makes an EventChange of that, and only the assignment changes the event.

namespace hollin {

struct EventField final : AnyObject {
    explicit EventField(const void* address) : event(address) {}

    const void* event;
};

struct EventChange final : AnyObject {
    EventChange(const EventField& field, bool isAddition, LuaFunction function)
        : event(field.event), adds(isAddition), listener(std::move(function)) {}

    const void* event;
    bool adds;
    LuaFunction listener;
};

/// Applies the change at `index` to `event`.
template <class... Arguments>
void applyEventChange(lua_State* lua, int index, Event<Arguments...>& event) {
    const auto* change = storageAt<EventChange>(lua, index);
    if (!change || change->event != &event) {
        throw StateError("an event can only be changed by e = e + fn or e = e - fn");
    }
    pushValue(lua, change->listener);
    const auto listener = Convert<Callback<void(Arguments...)>>::get(lua, lua_gettop(lua));
    change->adds ? event.add(listener) : event.remove(listener);
}

}  // namespace hollin
