/*
 * Helpers around clicks and presses. One class offers a click to registered handlers and reports
 * which object a press landed on, another restores or changes a button's scale as the pointer is
 * released or leaves, and the third adds a pair of callbacks to GUIButton's own handling.
 */
#include "ui/click_helpers.h"

#include <algorithm>

#include "diagnostics/slog.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "util/tools.h"

namespace hollin {

bool UnitlClickBtn::S_ClickUI() {
    const List<Handle<SceneObject>> hits;
    for (const RaycastResult& hit : EventSystem::raycastAll(C_Tools::mousePosition().xy())) {
        hits.add(hit.sceneObject);
    }
    // Loops over a copy, so a handler may add or remove handlers meanwhile. The first to return
    // true ends the round; one that throws an Error is logged and the next gets its turn.
    for (const Handler& handler : std::vector(clickButtonEventList)) {
        try {
            if (handler(hits)) {
                return true;
            }
        } catch (const Error&) {
            Log::error("点击事件.处理事件崩溃.__________________");
        }
    }
    return false;
}

void UnitlClickBtn::onUpdate() {
    const bool isTouched = Input::touchCount() > 0;
    // The touch count is tested first, so that touch 0 is read only when there is one.
    const bool isPressed = Input::getMouseButtonDown(0) || (isTouched && Input::getTouch(0).phase == TouchPhase::Began);
    const Handle<EventSystem> system = EventSystem::current();
    if (!isPressed || !system) {
        return;
    }
    // While a finger is down, its id is asked about instead of the mouse's, as the event system
    // tracks each pointer separately.
    if (system->isPointerOverObject(isTouched ? Input::getTouch(0).fingerId : PointerEventData::mouseId)) {
        m_bClickEvent(system->currentSelected());
    } else {
        m_bClickEvent(nullptr);
        SLog::debug("未点到");
    }
}

void UtilButtonScaler::onStart() {
    // If neither case applies, btnTf is not set here, and scaleTo does nothing while it is null.
    if (isChildScale) {
        btnTf = &transform().child(0);
    } else if (sceneObject().getComponent<Button>() || sceneObject().getComponent<GUIButton>()) {
        btnTf = &transform();
    }
}

void UtilButtonScaler::OnPointerUp(PointerEventData& event) {
    // The scale returns to 1 only if the pointer is still over this object when it is released.
    if (std::ranges::count(event.hovered, &sceneObject(), &Handle<SceneObject>::get)) {
        scaleTo(1);
    }
}

void UtilButtonScaler::OnPointerExit(PointerEventData&) {
    // A pointer that lets go in the very frame in which it leaves no longer holds the button, which keeps its scale.
    // The rate goes to the object itself, even where it was a child that shrank.
    if (Input::getMouseButton(0)) {
        transform().setLocalScale(Vector3::one() * upScaleRate);
    }
}

void UtilButtonScaler::scaleTo(float scale) const {
    if (btnTf) {
        btnTf->setLocalScale(Vector3::one() * scale);
    }
}

void Util_Button_Click::SetDeliageEvent(Action down, Action up) {
    _dowmEvent = std::move(down);
    _upEvent = std::move(up);
}

void Util_Button_Click::OnPointerDown(PointerEventData& event) {
    // The button's own handling runs first, so the callback sees its effects.
    GUIButton::OnPointerDown(event);
    _dowmEvent();
}

void Util_Button_Click::OnPointerUp(PointerEventData& event) {
    GUIButton::OnPointerUp(event);
    _upEvent();
}

}  // namespace hollin
