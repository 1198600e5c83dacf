#pragma once

#include <vector>

#include "base/sequences.h"
#include "engine/scene/scene_object.h"

namespace hollin {

/// Flies an object along a curve through marker objects, again and again. The curve is built once, at the start.
class C_路径动画 final : public Component {
public:
    Handle<SceneObject> o_飞行的小鸟;

    /// At least three.
    Array<Handle<SceneObject>> o_目标点数组;

    /// In tenths of a unit per frame, up to 10. At 0 the object holds its position.
    float o_飞行速度 = 1;

private:
    void onStart() override;

    std::vector<Vector3> buildPath() const;
    Routine fly(std::vector<Vector3> path);
};

}  // namespace hollin
