#pragma once

#include "engine/scene/transform.h"

namespace hollin {

/// Marks an object as a body that scripts and tweens move. Nothing is simulated: the body is where its object is.
class Rigidbody final : public Component {
public:
    Vector3 position() const { return transform().position(); }
    Quaternion rotation() const { return transform().rotation(); }
    void setPosition(Vector3 position) { transform().setPosition(position); }
    void setRotation(Quaternion rotation) { transform().setRotation(rotation); }
};

}  // namespace hollin
