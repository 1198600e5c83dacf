#pragma once

#include "base/handle.h"
#include "base/vectors.h"

namespace hollin {

class Light;
class MapNavAgent;
class Transform;

/// What both light panels act on: the scene's directional light, and the tilt of the characters.
class LightTuning {
public:
    static constexpr float defaultLightIntensity = 1.33f;
    static constexpr Vector3 defaultLightEulerAngel = {60, 100, 0};
    static constexpr float defaultModelAngle = 52;

    Handle<Light> light;
    Handle<Transform> lightTrans;
    Vector3 lightDirection;  ///< The light's local angles.
    Handle<MapNavAgent> playerAgent;
    int frames = 0;

    void findLight();

    /// Counts the frame, and looks for the player until there is one.
    void update();

    /// Does nothing without a light.
    void setLight(float intensity, Vector3 angles);

    /// Tilts the agents' view and, once there is a player, the characters to come.
    void setTilt(float angle) const;

    /// Tilts the characters that are there, once there is a player.
    void tiltCharacters(float angle) const;
};

}  // namespace hollin
