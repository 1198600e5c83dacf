#include "util/ui_relay.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hollin {
namespace {

/// A text grows only while it leaves more than this much of its width free.
constexpr float spareWidth = 10;

void fitToWidth(Text& text) {
    const float width = text.rectTransform().rect().width;
    while (width < text.preferredWidth() && text.fontSize() > 1) {
        text.setFontSize(text.fontSize() - 1);
    }
    while (width > text.preferredWidth() + spareWidth && text.fontSize() < text.resizeTextMaxSize()) {
        text.setFontSize(text.fontSize() + 1);
    }
}

}  // namespace

Handle<C_UIRelay> C_UIRelay::S_Get(SceneObject& gg, int index) {
    const Handle<C_UIRelay> relay = gg.getOrAddComponent<C_UIRelay>();
    relay->index = index;
    return relay;
}

void C_UIRelay::OnPointerClick(PointerEventData& event) {
    EventTrigger::OnPointerClick(event);
    relayButton(event, d_Click, d_ClickLeft, d_ClickRight, d_ClickMiddle);
}

void C_UIRelay::OnPointerDown(PointerEventData& event) {
    EventTrigger::OnPointerDown(event);
    relayButton(event, d_Press, d_PressLeft, d_PressRight, d_PressMiddle);
}

void C_UIRelay::OnPointerUp(PointerEventData& event) {
    EventTrigger::OnPointerUp(event);
    relayButton(event, d_Lift, d_LiftLeft, d_LiftRight, d_LiftMiddle);
}

void C_UIRelay::OnPointerEnter(PointerEventData& event) {
    o_PointerEventData = sharedOf(event);
    EventTrigger::OnPointerEnter(event);
    d_into(*this);
}

void C_UIRelay::OnPointerExit(PointerEventData& event) {
    EventTrigger::OnPointerExit(event);
    o_PointerEventData = sharedOf(event);
    d_leave(*this);
}

void C_UIRelay::OnBeginDrag(PointerEventData& event) {
    o_PointerEventData = sharedOf(event);
    EventTrigger::OnBeginDrag(event);
    d_DragBeginEvent(*this);
}

void C_UIRelay::OnDrag(PointerEventData& event) {
    o_PointerEventData = sharedOf(event);
    EventTrigger::OnDrag(event);
    d_DragEvent(*this);
}

void C_UIRelay::OnEndDrag(PointerEventData& event) {
    o_PointerEventData = sharedOf(event);
    EventTrigger::OnEndDrag(event);
    d_DragEndEvent(*this);
}

void C_UIRelay::OnSelect(BaseEventData& event) {
    EventTrigger::OnSelect(event);
    o_BaseEventData = sharedOf(event);
    onSelect(*this);
}

void C_UIRelay::OnUpdateSelected(BaseEventData& event) {
    EventTrigger::OnUpdateSelected(event);
    o_BaseEventData = sharedOf(event);
    onUpdateSelect(*this);
}

void C_UIRelay::relayButton(PointerEventData& event, const Listener& any, const Listener& left, const Listener& right,
                            const Listener& middle) {
    o_PointerEventData = sharedOf(event);
    any(*this);
    if (event.button == InputButton::Left) {
        left(*this);
    } else if (event.button == InputButton::Right) {
        right(*this);
    } else {
        middle(*this);
    }
}

void C_UIRelay_Tools::S_BatchRefreshTextSize() {
    for (const Handle<Text>& text : Scene::findComponents<Text>()) {
        if (text->resizeTextForBestFit() && text->horizontalOverflow() == HorizontalWrapMode::Overflow &&
            text->verticalOverflow() == VerticalWrapMode::Overflow) {
            fitToWidth(*text);
        }
    }
}

}  // namespace hollin
