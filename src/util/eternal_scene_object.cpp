#include "util/eternal_scene_object.h"

#include "engine/host/application.h"

namespace hollin::WW {

Handle<SceneObject> EternalSceneObject::getInstance() {
    if (!eternalObj) {
        eternalObj = SceneObject::create("AuxiliaryObj");
        Application::sleepTimeout = Application::neverSleep;
    }
    return eternalObj;
}

}  // namespace hollin::WW
