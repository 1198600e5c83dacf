#pragma once

#include "engine/ui/event_trigger.h"

namespace hollin {

/// Turns the pointer and drag events of its object into plain callbacks, each of which gets that object.
class EventTriggerListener : public EventTrigger {
public:
    using VoidDelegate = Callback<void(Handle<SceneObject>)>;
    using VectorDelegate = Callback<void(Handle<SceneObject>, Vector2 movement)>;
    using DataDelegate = Callback<void(Handle<SceneObject>, std::shared_ptr<PointerEventData>)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VectorDelegate onDrag;
    VoidDelegate onDragOut;  ///< Before `onEndDrag`.
    DataDelegate onBeginDrag;
    VectorDelegate onEndDrag;
    DataDelegate onUpDrag;  ///< After `onUp`.

    // The scripts' own slots.
    bool isPress = false;
    float pressInterval = 0.5f;
    float m_initPressInterVal = 0.5f;

    /// The object's listener, which is added when there is none. An absent object is logged.
    static Handle<EventTriggerListener> Get(Handle<SceneObject> object);

    void OnPointerClick(PointerEventData&) override { onClick(&sceneObject()); }
    void OnPointerDown(PointerEventData&) override { onDown(&sceneObject()); }
    void OnPointerEnter(PointerEventData&) override { onEnter(&sceneObject()); }
    void OnPointerExit(PointerEventData&) override { onExit(&sceneObject()); }
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(BaseEventData&) override { onSelect(&sceneObject()); }
    void OnUpdateSelected(BaseEventData&) override { onUpdateSelect(&sceneObject()); }
    void OnBeginDrag(PointerEventData& event) override { onBeginDrag(&sceneObject(), sharedOf(event)); }
    void OnDrag(PointerEventData& event) override { onDrag(&sceneObject(), event.delta); }
    void OnEndDrag(PointerEventData& event) override;
};

}  // namespace hollin
