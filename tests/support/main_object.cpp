/*
 * Makes a game object that carries a `GameMain`, then disables the component and takes its log
 * callback off.
 */
#include "support/main_object.h"

#include "engine/host/log.h"
#include "engine/scene/scene_object.h"

namespace hollin {

GameMain& addRoutineHost() {
    GameMain& host = *SceneObject::create("GameMain")->addComponent<GameMain>();
    host.setEnabled(false);
    Log::removeHook(GameMain::LogCallback);
    return host;
}

}  // namespace hollin
