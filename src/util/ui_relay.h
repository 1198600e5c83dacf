#pragma once

#include <memory>

#include "engine/ui/event_trigger.h"

namespace hollin {

/// Turns the UI events of its object into plain callbacks, which run after the trigger's own entries. For clicks,
/// presses and releases, the general callback comes first and then that of the mouse button.
class C_UIRelay final : public EventTrigger {
public:
    using Listener = Callback<void(C_UIRelay&)>;

    /// The object's relay, added when it is missing, with `index` set.
    static Handle<C_UIRelay> S_Get(SceneObject& gg, int index);
    static Handle<C_UIRelay> S_Get(Transform& transform, int index) { return S_Get(transform.sceneObject(), index); }

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnSelect(BaseEventData& event) override;
    void OnUpdateSelected(BaseEventData& event) override;

    Listener d_Click, d_ClickLeft, d_ClickRight, d_ClickMiddle;
    Listener d_Press, d_PressLeft, d_PressRight, d_PressMiddle;
    Listener d_into, d_leave;
    Listener d_Lift, d_LiftLeft, d_LiftRight, d_LiftMiddle;
    Listener onSelect, onUpdateSelect;
    Listener d_DragBeginEvent, d_DragEvent, d_DragEndEvent;

    /// The caller's own tag.
    int index = 0;

    /// The last pointer event and the last selection event.
    std::shared_ptr<PointerEventData> o_PointerEventData;
    std::shared_ptr<BaseEventData> o_BaseEventData;

private:
    void relayButton(PointerEventData& event, const Listener& any, const Listener& left, const Listener& right,
                     const Listener& middle);
};

class C_UIRelay_Tools {
public:
    /// Fits the font size of every active best-fit text that may overflow both ways to its width, down to size 1.
    static void S_BatchRefreshTextSize();
};

}  // namespace hollin
