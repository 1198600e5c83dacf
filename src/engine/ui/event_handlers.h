#pragma once

#include "engine/host/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_data.h"

// A component gets an event by deriving from its handler. Most events go to the nearest object, from the one that was
// hit upwards, that has such a handler enabled.

namespace hollin {

#define HOLLIN_EVENT_HANDLER(Name, Data)        \
    class Name##Handler {                       \
    public:                                     \
        virtual ~Name##Handler() = default;     \
        virtual void On##Name(Data& event) = 0; \
    }

HOLLIN_EVENT_HANDLER(PointerEnter, PointerEventData);  ///< Reaches every object from the one that was hit upwards.
HOLLIN_EVENT_HANDLER(PointerExit, PointerEventData);
HOLLIN_EVENT_HANDLER(PointerDown, PointerEventData);
HOLLIN_EVENT_HANDLER(PointerUp,
                     PointerEventData);  ///< Reaches the object that took the press, wherever the pointer is.
HOLLIN_EVENT_HANDLER(PointerClick, PointerEventData);
HOLLIN_EVENT_HANDLER(InitializePotentialDrag, PointerEventData);
HOLLIN_EVENT_HANDLER(BeginDrag, PointerEventData);  ///< Like the end, only for an object with a `DragHandler`.
HOLLIN_EVENT_HANDLER(Drag, PointerEventData);
HOLLIN_EVENT_HANDLER(EndDrag, PointerEventData);
HOLLIN_EVENT_HANDLER(Drop, PointerEventData);
HOLLIN_EVENT_HANDLER(Scroll, PointerEventData);
HOLLIN_EVENT_HANDLER(Select, BaseEventData);
HOLLIN_EVENT_HANDLER(Deselect, BaseEventData);
HOLLIN_EVENT_HANDLER(UpdateSelected, BaseEventData);  ///< Every frame; like those below, for the selected object.
HOLLIN_EVENT_HANDLER(Move, AxisEventData);
HOLLIN_EVENT_HANDLER(Submit, BaseEventData);
HOLLIN_EVENT_HANDLER(Cancel, BaseEventData);

#undef HOLLIN_EVENT_HANDLER

/// A component that can let a pointer through the graphics of its object and of those below.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;

    /// `camera` is null on an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) = 0;
};

template <class Handler>
Handler* enabledHandler(Component& component) {
    return component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from `start` upwards, that has an enabled `Handler`.
template <class Handler>
Handle<SceneObject> findHandler(const Handle<SceneObject>& start) {
    for (SceneObject* object = start.get(); object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (enabledHandler<Handler>(*component)) {
                return object;
            }
        }
    }
    return nullptr;
}

/// Calls `method` on each enabled handler of `target`, guarded: `sendEvent(object, &DragHandler::OnDrag, event)`.
template <class Handler, class Data>
void sendEvent(const Handle<SceneObject>& target, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
    if (!target) {
        return;
    }
    for (const auto& component : SceneObject::Components(target->components())) {
        if (Handler* handler = enabledHandler<Handler>(*component)) {
            runGuarded([&] { (handler->*method)(event); });
        }
    }
}

}  // namespace hollin
