/*
 * Drives test objects by the on-screen stick or the keyboard. The stick's press and release reach
 * a mover through the static actions of its class, which flip `isMove`, and each update picks the
 * stick or the keys by that flag. `MoveCtrl` then limits the position and places the camera's
 * parent there.
 */
#include "world/controls/stick_movers.h"

#include <algorithm>

#include "base/format.h"
#include "engine/anim/animator.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/controls/joystick_2d.h"

namespace hollin {
namespace {

using enum KeyCode;

constexpr KeyCode movementKeys[] = {W, A, S, D, UpArrow, LeftArrow, DownArrow, RightArrow};

bool isEitherHeld(KeyCode letter, KeyCode arrow) {
    return Input::getKey(letter) || Input::getKey(arrow);
}

/// Up wins over down, and left over right.
Vector3 keyboardDirection() {
    const float x = isEitherHeld(A, LeftArrow) ? -1.0f : isEitherHeld(D, RightArrow) ? 1.0f : 0.0f;
    const float y = isEitherHeld(W, UpArrow) ? 1.0f : isEitherHeld(S, DownArrow) ? -1.0f : 0.0f;
    return {x, y, 0};
}

}  // namespace

// The actions are static, so within a class the mover created last is the one that the stick
// drives.
void StickMover::listenTo(Action& start, Action& end, Action& stay) {
    start = {this, [this] { isMove = true; }};
    end = {this, [this] { isMove = false; }};
    stay = {this, [] {}};
}

void StickMover::moveByStick() {
    // Undoes the stick's (x, 0, y) layout. The offset is not normalised, so its length sets the
    // pace: 40 at speed 0.3 gives 12 units a second.
    const Vector2 offset = _mjoystack->MovePosiNorm.xz();
    // The arguments are x first, so the angle counts from straight up towards the right. A stick
    // held right gives 90 - 10 = 80, and the object turns to 125.
    const float angle = std::atan2(offset.x, offset.y) * radiansToDegrees - 10;
    transform().setEulerAngles({0, angle + 45, 0});
    transform().setPosition(transform().position() + withZ(offset) * Time::deltaTime() * speed);
}

bool StickMover::moveByKeyboard() {
    const Vector3 direction = keyboardDirection();
    transform().setPosition(transform().position() + direction * Time::deltaTime() * m_moveSpeed);
    return direction != Vector3();
}

void PlayerMoveMgr2::onCreate() {
    instance = this;
    listenTo(moveStart, moveEnd, moveStay);
    ani = sceneObject().getComponent<Animator>();
    targetPos = transform().position();
    startZ = targetPos.z;
}

void PlayerMoveMgr2::onUpdate() {
    if (!isMove) {
        moveByKeyboard();
        return;
    }
    moveByStick();
    // The object may have no animator, and then it just moves.
    if (ani) {
        ani->setInteger("Speed", 1);
        ani->setInteger("Run", 1);
    }
}

bool PlayerMoveMgr2::onAnimationEvent(const AnimationEvent& event) {
    const std::string& method = event.functionName;
    const bool isFootstep = method == "MoveSoundFromAni" || method == "MoveSoundFromAni2";
    if (isFootstep) {
        PlayMoveAudio(footstepSound);
    }
    // True for the names handled here; `Walk` is accepted without a sound.
    return isFootstep || method == "Walk";
}

void PlayerMoveMgr2::PlayMoveAudio(int sound) {
    Log::info(formatText("播放声音._______{0}", sound));
}

void MoveCtrl::onCreate() {
    instance = this;
    listenTo(moveStart, moveEnd, moveStay);
}

void MoveCtrl::onUpdate() {
    if (isMove) {
        moveByStick();
    } else {
        // `moveByKeyboard` must stand first in the `||`: behind a flag that is already true it
        // would be skipped, and the object would not move. Releasing one movement key clears the
        // flag for this frame even while another is held.
        isUseKeboard = (moveByKeyboard() || isUseKeboard) && std::ranges::none_of(movementKeys, Input::getKeyUp);
    }

    const Vector2 wanted = transform().position().xy();
    // Negative coordinates are raised to 0, and z tells whether that happened: with the default
    // size, (3, 2) becomes (3, 2, -6.6) and (3, -2) becomes (3, 0, 0).
    const Vector2 kept = componentMax(wanted, Vector2());
    const Vector3 position = withZ(kept, kept == wanted ? -mapBoxsize : 0);
    transform().setPosition(position);
    mapCamera->transform().parent()->setPosition(position);
}

}  // namespace hollin
