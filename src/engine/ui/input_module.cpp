/*
 * Turns the keys, mouse and touches of a frame into calls on UI objects. The keys go first, to the
 * selected object; then come the mouse buttons, which also stand for finger 0, and then finger 1.
 * For the pointers, each turn stores the position and the raycast hit, updates what is hovered,
 * and then lets `advance` choose between dragging, releasing and pressing. That order matters,
 * because those steps read the position and hit just stored.
 */
#include "engine/ui/input_module.h"

#include <optional>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace hollin {
namespace {

RaycastResult frontHitAt(Vector2 position) {
    const std::vector<RaycastResult> hits = EventSystem::raycastAll(position);
    return hits.empty() ? RaycastResult{.screenPosition = position} : hits.front();
}

std::optional<Touch> touchOf(int finger) {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == finger) {
            return touch;
        }
    }
    return std::nullopt;
}

/// A pointer that is pressed but no longer held is released even when the moment itself was missed, as it is while the
/// event system is switched off.
void advance(Pointer& pointer, EventSystem& system, bool wentDown, bool isHeld, bool endedWell) {
    // A new press while the old one still counts as pressed means that its release was missed. It
    // then takes the second branch, so the old press is released before a new one starts below.
    if (pointer.isPressed() && isHeld && !wentDown) {
        pointer.drag(system);
    } else if (pointer.isPressed()) {
        pointer.release(!endedWell);
    }
    if (wentDown) {
        pointer.press(system);
    }
}

std::optional<MoveDirection> directionOf(KeyCode key) {
    switch (key) {
        case KeyCode::LeftArrow:
            return MoveDirection::Left;
        case KeyCode::UpArrow:
            return MoveDirection::Up;
        case KeyCode::RightArrow:
            return MoveDirection::Right;
        case KeyCode::DownArrow:
            return MoveDirection::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

void StandaloneInputModule::process(EventSystem& system) {
    processKeys(system);
    processMouse(system);
    processSecondFinger(system);
}

bool StandaloneInputModule::isPointerOverObject(int pointerId) const {
    // Zero and every negative id are answered by the left button, which is the only mouse pointer
    // that hovers. Id 1 asks the second finger, and higher ids give false.
    return pointerId <= 0 ? buttons_[0].isOverObject() : pointerId == 1 && secondFinger_.isOverObject();
}

void StandaloneInputModule::processMouse(EventSystem& system) {
    const Vector2 position = Input::mousePosition().xy();
    const std::optional<Touch> finger = touchOf(0);
    // On a phone nothing hovers where a finger was lifted.
    const bool isThere =
        finger || Application::platform() == RuntimePlatform::WindowsPlayer || Input::mouseScrollDelta() != Vector2();
    const RaycastResult hit = isThere ? frontHitAt(position) : RaycastResult();
    // Each button keeps an event of its own, so all three need the position and the hit. Only the
    // first one hovers, or objects would be told of one mouse entering three times.
    for (Pointer& pointer : buttons_) {
        pointer.locate(position, hit);
    }
    buttons_[0].hover();
    const bool cancelled = finger && finger->phase == TouchPhase::Canceled;
    for (int button = 0; button < Input::mouseButtonCount; ++button) {
        advance(buttons_[button], system, Input::getMouseButtonDown(button), Input::getMouseButton(button),
                Input::getMouseButtonUp(button) && !cancelled);
    }
    buttons_[0].scroll(Input::mouseScrollDelta());
}

void StandaloneInputModule::processSecondFinger(EventSystem& system) {
    const std::optional<Touch> finger = touchOf(1);
    if (finger) {
        secondFinger_.locate(finger->position, frontHitAt(finger->position));
        secondFinger_.hover();
    } else {
        secondFinger_.leave();
    }
    // A finger that is gone without a seen end counts as cancelled, so a press that is still open
    // is released without a click.
    const TouchPhase phase = finger ? finger->phase : TouchPhase::Canceled;
    const bool isHeld = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    advance(secondFinger_, system, phase == TouchPhase::Began, isHeld, phase == TouchPhase::Ended);
}

void StandaloneInputModule::processKeys(EventSystem& system) {
    if (!system.currentSelected()) {
        return;
    }
    const auto event = std::make_shared<AxisEventData>();
    sendEvent(system.currentSelected(), &UpdateSelectedHandler::OnUpdateSelected, *event);
    // A handler that marks the event as used keeps the keys to itself: no move, submit or cancel
    // follows in this frame.
    if (event->used || !system.sendNavigationEvents) {
        return;
    }
    // The loop runs over a copy, so handlers cannot disturb it. The selection is read anew for
    // each stroke: if the first of two Down strokes moves it, the second goes to the newly
    // selected object.
    for (const KeyStroke& stroke : std::vector(Input::keyStrokes())) {
        if (const std::optional<MoveDirection> direction = directionOf(stroke.key)) {
            event->moveDir = *direction;
            sendEvent(system.currentSelected(), &MoveHandler::OnMove, *event);
        }
    }
    if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter)) {
        sendEvent(system.currentSelected(), &SubmitHandler::OnSubmit, *event);
    }
    if (Input::getKeyDown(KeyCode::Escape)) {
        sendEvent(system.currentSelected(), &CancelHandler::OnCancel, *event);
    }
}

}  // namespace hollin
