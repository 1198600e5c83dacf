#include "core/event_trigger_listener.h"

#include "engine/host/log.h"
#include "util/object_util.h"

namespace hollin {

Handle<EventTriggerListener> EventTriggerListener::Get(Handle<SceneObject> object) {
    if (!object) {
        Log::error("EventTriggerListener_go_is_NULL");
        return nullptr;
    }
    return ObjectUtil::AddMissingComponent<EventTriggerListener>(*object);
}

void EventTriggerListener::OnPointerUp(PointerEventData& event) {
    onUp(&sceneObject());
    if (isAlive()) {
        onUpDrag(&sceneObject(), sharedOf(event));
    }
}

void EventTriggerListener::OnEndDrag(PointerEventData& event) {
    onDragOut(&sceneObject());
    if (isAlive()) {
        onEndDrag(&sceneObject(), event.delta);
    }
}

}  // namespace hollin
