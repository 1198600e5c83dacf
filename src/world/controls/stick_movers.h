#pragma once

#include "base/vectors.h"
#include "engine/anim/animation_clip.h"
#include "engine/scene/component.h"

// Components for trying out movement in a scene. The game itself moves its entities with `MapNavAgent`.

namespace hollin {

class Animator;
class Camera;
class Joystick2D;

/// Moves its object in the x-y plane: by the stick while that is held, and otherwise by W, A, S, D or the arrows.
class StickMover : public Component {
public:
    Handle<Joystick2D> _mjoystack;
    bool isMove = false;  ///< The stick is held.
    float speed;          ///< Per unit of the stick's offset.
    float m_moveSpeed;    ///< With the keyboard.

protected:
    StickMover(float stickSpeed, float keyboardSpeed) : speed(stickSpeed), m_moveSpeed(keyboardSpeed) {}

    /// Makes the stick's callbacks act on this mover.
    void listenTo(Action& start, Action& end, Action& stay);

    void moveByStick();

    /// Says whether a key is held.
    bool moveByKeyboard();
};

/// Moves a role model, and sets it running.
class PlayerMoveMgr2 : public StickMover, public AnimationEventReceiver {
public:
    static inline Handle<PlayerMoveMgr2> instance;
    static inline Action moveStart;
    static inline Action moveEnd;
    static inline Action moveStay;

    PlayerMoveMgr2() : StickMover(0.3f, 10) {}

    /// Animation clips call these by name.
    void MoveSoundFromAni() const { PlayMoveAudio(footstepSound); }
    void MoveSoundFromAni2() const { PlayMoveAudio(footstepSound); }
    void Walk() const {}
    bool onAnimationEvent(const AnimationEvent& event) override;

    Handle<Animator> ani;
    Vector3 targetPos;
    float startZ = 0;

    // Authored with the mover; it moves the same whatever they hold.
    bool isStand = true;
    float mapBoxsize = 6.6f;
    float startvalue = 0.8f;

private:
    static constexpr int footstepSound = 7;

    void onCreate() override;
    void onUpdate() override;
    static void PlayMoveAudio(int sound);
};

/// Keeps its object on the map's side of the origin, and takes the map camera along.
class MoveCtrl : public StickMover {
public:
    static inline Handle<MoveCtrl> instance;
    static inline Action moveStart;
    static inline Action moveEnd;
    static inline Action moveStay;

    MoveCtrl() : StickMover(1, 40) {}

    float mapBoxsize = 6.6f;
    Handle<Camera> mapCamera;
    bool isUseKeboard = false;

private:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace hollin
