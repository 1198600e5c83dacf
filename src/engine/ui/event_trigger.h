/*
 * Turns the UI events of an object into callbacks that are kept as data. Each handler override
 * only passes its event to `raise` with the matching kind, and `raise` picks the entries by that
 * kind. Since the component has every handler, `findHandler` stops at its object while it is
 * enabled, even for a kind that has no entry, so a scroll or click found that way does not get to
 * a handler further up.
 */
#pragma once

#include <memory>

#include "base/event.h"
#include "base/sequences.h"
#include "engine/ui/event_handlers.h"

namespace hollin {

// Values follow the order, from 0 for `PointerEnter` to 16 for `Cancel`; a kind put in the middle
// shifts those after it.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

/// Takes every UI event of its object, and hands each to the entries of that kind.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
public:
    using Type = EventTriggerType;

    struct Entry : AnyObject {
        Type eventID = Type::PointerClick;
        // Typed by the base, so a callback has to cast down to `PointerEventData` or, for `Move`,
        // to `AxisEventData` to read more than `used`.
        Event<std::shared_ptr<BaseEventData>> callback;
    };

    // Several entries may share a kind, and each of them is called. Null entries are skipped.
    List<std::shared_ptr<Entry>> triggers;

    void OnPointerEnter(PointerEventData& event) override { raise(Type::PointerEnter, event); }
    void OnPointerExit(PointerEventData& event) override { raise(Type::PointerExit, event); }
    void OnPointerDown(PointerEventData& event) override { raise(Type::PointerDown, event); }
    void OnPointerUp(PointerEventData& event) override { raise(Type::PointerUp, event); }
    void OnPointerClick(PointerEventData& event) override { raise(Type::PointerClick, event); }
    void OnInitializePotentialDrag(PointerEventData& event) override { raise(Type::InitializePotentialDrag, event); }
    void OnBeginDrag(PointerEventData& event) override { raise(Type::BeginDrag, event); }
    void OnDrag(PointerEventData& event) override { raise(Type::Drag, event); }
    void OnEndDrag(PointerEventData& event) override { raise(Type::EndDrag, event); }
    void OnDrop(PointerEventData& event) override { raise(Type::Drop, event); }
    void OnScroll(PointerEventData& event) override { raise(Type::Scroll, event); }
    void OnSelect(BaseEventData& event) override { raise(Type::Select, event); }
    void OnDeselect(BaseEventData& event) override { raise(Type::Deselect, event); }
    void OnUpdateSelected(BaseEventData& event) override { raise(Type::UpdateSelected, event); }
    void OnMove(AxisEventData& event) override { raise(Type::Move, event); }
    void OnSubmit(BaseEventData& event) override { raise(Type::Submit, event); }
    void OnCancel(BaseEventData& event) override { raise(Type::Cancel, event); }

private:
    // The event must live in a `shared_ptr`, because each matching callback is handed a `sharedOf`
    // it.
    void raise(Type type, BaseEventData& event) const;
};

}  // namespace hollin
