#pragma once

#include "binding/convert_shared.h"

// An event field serves scripts only in `e = e + fn` and `e = e - fn`. Reading it gives an EventField, the operator
// makes an EventChange of that, and only the assignment changes the event.

namespace hollin {

/// Which event of which class a field is.
struct EventName {
    std::string type;
    std::string member;

    [[noreturn]] void throwMisuse() const {
        throw StateError("The event '" + type + "." + member +
                         "' can only appear on the left hand side of += or -= when used outside of the type '" + type +
                         "'");
    }
};

struct EventField final : AnyObject {
    EventField(const void* address, const EventName& eventName) : event(address), name(eventName) {}

    const void* event;
    const EventName& name;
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
void applyEventChange(lua_State* lua, int index, Event<Arguments...>& event, const EventName& name) {
    const auto* change = storageAt<EventChange>(lua, index);
    if (!change || change->event != &event) {
        name.throwMisuse();
    }
    pushValue(lua, change->listener);
    const auto listener = Convert<Callback<void(Arguments...)>>::get(lua, lua_gettop(lua));
    change->adds ? event.add(listener) : event.remove(listener);
}

}  // namespace hollin
