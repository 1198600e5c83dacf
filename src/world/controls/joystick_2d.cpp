/*
 * Turns pointer events on the stick into a knob position, and that into the offset that the movers
 * read each frame. A press starts both kinds of mover through their static actions, and a release
 * stops them and returns the knob. Drags move the knob freely; the update then brings it back
 * within the circle.
 */
#include "world/controls/joystick_2d.h"

#include "core/event_trigger_listener.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "world/controls/stick_movers.h"

namespace hollin {

void Joystick2D::onCreate() {
    const Handle<EventTriggerListener> listener = EventTriggerListener::Get(&sceneObject());
    listener->onDrag = {this, [this](const auto&, Vector2 delta) { OnDrag(delta); }};
    listener->onDragOut = {this, [this](const auto&) { OnDragOut(); }};
    listener->onDown = {this, [this](const auto&) { OnMoveStart(); }};
    listener->onUp = {this, [this](const auto&) { OnUpLister(); }};
    instance = this;
}

void Joystick2D::onStart() {
    // The knob's authored place becomes the centre of the circle, so it must be at rest when the
    // stick starts.
    Origin = mTrans->localPosition();
    child = &transform().child(0).sceneObject();
}

void Joystick2D::onUpdate() {
    const Vector3 pull = mTrans->localPosition() - Origin;
    if (length(pull) >= MoveMaxDistance) {
        mTrans->setLocalPosition(Origin + normalized(pull) * MoveMaxDistance);
    }
    // Measured again, since the knob may just have been moved. With a limit of 40, a pull of (30,
    // 40) has length 50 and becomes (24, 32), which is stored as (24, 0, 32).
    const Vector3 offset = mTrans->localPosition() - Origin;
    MovePosiNorm = length(offset) > ActiveMoveDistance ? Vector3{offset.x, 0, offset.y} : Vector3();
}

void Joystick2D::OnDrag(Vector2 delta) {
    mTrans->setLocalPosition(mTrans->localPosition() + withZ(delta));
}

void Joystick2D::OnDragOut() {
    mTrans->setLocalPosition(Origin);
    child->setActive(false);
}

void Joystick2D::OnMoveStart() {
    // Presses of other mouse buttons do not start a move.
    if (Input::getMouseButtonDown(0)) {
        child->transform().setPosition(Input::mousePosition());
        child->setActive(true);
        PlayerMoveMgr2::moveStart();
        MoveCtrl::moveStart();
    }
}

void Joystick2D::OnUpLister() {
    PlayerMoveMgr2::moveEnd();
    MoveCtrl::moveEnd();
    OnDragOut();
}

void Joystick2D::MiouseDown() {
    if (Input::touchCount() == 0 || Input::getTouch(0).phase != TouchPhase::Moved) {
        mTrans->setLocalPosition(Origin);
    }
}

}  // namespace hollin
