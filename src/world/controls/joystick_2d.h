#pragma once

#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

/// An on-screen stick for trying out movement: a knob that is dragged within a circle. Its first child shows while
/// it is held. The stick movers follow it.
class Joystick2D : public Component {
public:
    static inline Handle<Joystick2D> instance;

    void OnDrag(Vector2 delta);
    void OnDragOut();
    void OnMoveStart();
    void OnUpLister();

    /// Returns the knob, unless the first touch is moving.
    void MiouseDown();
    static Vector3 _checkPosition(Vector3 a, Vector3 b) { return a + b; }

    Handle<Transform> mTrans;  ///< The knob.
    float MoveMaxDistance = 40;
    float ActiveMoveDistance = 1;
    bool isDyna = true;  ///< Authored; the stick behaves the same either way.

    /// The knob's offset as (x, 0, y), not normalised; zero within `ActiveMoveDistance`.
    Vector3 MovePosiNorm;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    Vector3 Origin;
    Handle<SceneObject> child;
};

}  // namespace hollin
