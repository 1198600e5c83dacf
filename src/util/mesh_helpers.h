#pragma once

#include "base/shapes.h"

namespace hollin {

class SceneObject;
class Transform;

/// Both look at the renderers of an object and of its active descendants.
class C_Mesh {
public:
    /// The box around the mesh renderers, in the world; without any, a box of no size at the parent.
    static Bounds S_GetBoundsSise(const Transform& parent);

    /// Objects without a renderer keep their layer.
    static void S_SetLayer(SceneObject& root, int layer);
};

}  // namespace hollin
