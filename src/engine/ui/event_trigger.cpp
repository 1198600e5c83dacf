/*
 * Runs the callbacks of the entries whose kind matches the event, in list order, over a snapshot
 * of `triggers`.
 */
#include "engine/ui/event_trigger.h"

namespace hollin {

void EventTrigger::raise(Type type, BaseEventData& event) const {
    if (triggers.isNullOrEmpty()) {
        return;
    }
    for (const std::shared_ptr<Entry>& entry : triggers.snapshot()) {
        if (entry && entry->eventID == type) {
            entry->callback(sharedOf(event));
        }
    }
}

}  // namespace hollin
