/*
 * Looks up the scene's light and the player, and applies the chosen intensity and angles to them.
 * findLight has to run before setLight has any effect, while update repeats the search for the
 * player that setTilt and tiltCharacters check for.
 */
#include "diagnostics/tools/light_tuning.h"

#include "base/numbers.h"
#include "core/game_main.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "world/agents/map_nav_agent.h"

namespace hollin {

void LightTuning::findLight() {
    if (const Handle<SceneObject> object = Scene::find("Directional Light")) {
        light = object->getComponent<Light>();
        lightTrans = &object->transform();
        lightDirection = lightTrans->localEulerAngles();
    }
}

void LightTuning::update() {
    frames = wrappingAdd(frames, 1);
    if (const Handle<SceneObject> player = playerAgent ? nullptr : Scene::findWithTag("Player")) {
        playerAgent = player->getComponent<MapNavAgent>();
    }
}

void LightTuning::setLight(float intensity, Vector3 angles) {
    // findLight sets lightTrans whenever it sets light, so this one test covers both.
    if (light) {
        light->intensity = intensity;
        lightDirection = angles;
        lightTrans->setLocalEulerAngles(angles);
    }
}

void LightTuning::setTilt(float angle) const {
    if (playerAgent) {
        GameMain::modelDefaultAngle = angle;
    }
    // The test angle is passed on even without a player; only the model default above waits for
    // one.
    MapNavAgent::setTestAngle(angle);
}

void LightTuning::tiltCharacters(float angle) const {
    if (!playerAgent) {
        return;
    }
    playerAgent->transform().setLocalEulerAngles({angle, 0, 0});
    for (const std::string_view tag : {"NPC", "Monster"}) {
        for (const Handle<SceneObject>& character : Scene::findAllWithTag(tag)) {
            character->transform().setLocalEulerAngles({angle, 0, 0});
        }
    }
}

}  // namespace hollin
