#pragma once

#include "engine/scene/scene_object.h"

namespace hollin::WW {

/// One shared helper object. Despite its name it ends with its scene, and is made again on the next use.
class EternalSceneObject {
public:
    /// Making the object also keeps the screen awake from then on.
    static Handle<SceneObject> getInstance();

private:
    static inline Handle<SceneObject> eternalObj;
};

}  // namespace hollin::WW
