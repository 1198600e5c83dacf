#pragma once

#include <string>

#include "base/event.h"
#include "engine/ui/event_handlers.h"

namespace hollin {

class RectTransform;

/// A UI element that one finger drags. It tells the scripts when the drag begins and ends, and at the end offers
/// itself to the drop targets. A second finger or the right mouse button abandons the drag without a word.
class DragItem final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    using Receiver = Callback<void(Handle<DragItem>)>;

    std::string flag;        ///< For the scripts' own use.
    std::string fromUIName;  ///< The screen on which the drag began.
    std::string toUIName;    ///< The screen of the last target that it was dropped on.
    Vector2 startPos;        ///< Its anchored position before the drag.
    Vector2 endPos;          ///< Where on the screen it was let go.
    Vector2 offset;          ///< From the pointer to the item.
    Handle<RectTransform> thisRt;
    Handle<RectTransform> parentRectTrans;
    Handle<Transform> parentTrans;
    bool hasReceiver = false;  ///< A target has taken it in this drop, and the later ones leave it alone.

    static void addReceiver(Receiver receiver) { dragReceivers.add(std::move(receiver)); }
    static void removeReceiver(const Receiver& receiver) { dragReceivers.remove(receiver); }

    void findParentRectTrans();
    void throwItem() { transform().setPosition(withZ(endPos)); }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    void onStart() override;
    void follow(Vector2 screenPoint);

    static inline Event<Handle<DragItem>> dragReceivers;

    bool dragging = false;
};

/// A drop target: hands an item that is let go within its rectangle to the script on its object.
class DragReceiver final : public Component {
private:
    void onStart() override { DragItem::addReceiver(receiver()); }
    void onDestroy() override { DragItem::removeReceiver(receiver()); }
    DragItem::Receiver receiver() { return DragItem::Receiver::bind<&DragReceiver::receiveDragItem>(this); }
    void receiveDragItem(Handle<DragItem> item);
};

}  // namespace hollin
