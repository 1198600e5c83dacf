#pragma once

#include <cstdint>

#include "base/quaternion.h"
#include "engine/scene/component.h"

namespace hollin {

/// A camera that orbits a player at a pitch and a heading, and can shake. The mouse wheel changes the pitch, and the
/// distance follows it along a square-root curve between the limits. Angles are degrees.
class ThirdCamera : public Component {
public:
    static inline Handle<ThirdCamera> instance;
    static inline std::uint8_t ConfigurationLV = 0;

    static std::uint8_t GetConfigurationLV() { return ConfigurationLV; }

    void StartAct() { act = true; }
    void StopAct() { act = false; }

    /// Each turns by one step, up to a full turn from the home heading or back to it.
    void CamaraRotateLeft();
    void CamaraRotateRight();
    void RotateBack() { _flatAngle = moveTowards(_flatAngle, _fiatAngleSet, sensitivity1); }

    /// The curvature of the curve that ties the distance to the pitch.
    float CurLineSensi() const;

    /// Starts one of the shakes 1 to 8 after `delay` seconds; another type does nothing.
    void DoShake(int type, float delay);
    void DoShake1(float strength, float duration);

    Handle<Transform> _MainPlayer;
    float _distanceToPlayer = 2;
    float _angle = -10;         ///< The pitch.
    float _flatAngle = 270;     ///< The heading.
    float _fiatAngleSet = 90;   ///< The home heading.
    float _heightOfSet = 0.1f;  ///< How far above the player the camera looks.
    float sensitivity1 = 5;
    float _maxDistance = 3;
    float _maxAngle = -10;
    float _minDistance = 3;
    float _minAngle = -10;
    float slowActionValue = -10;  ///< The pitch that the camera eases towards.
    bool ifRolling = true;        ///< The wheel zooms.
    bool act = true;
    bool shaking = false;

    // Authored with the camera; a shake takes its strength and length from its type instead.
    float shakeTime = 0.15f;
    float shakeIntensity = 2;
    float timer = 1;

    /// How strongly a shake changes each component of the rotation.
    float rateX = 2;
    float rateY = 0;
    float rateZ = 0;
    float rateW = 0;

private:
    void onCreate() override { instance = this; }
    void onStart() override { shaking = false; }
    void onUpdate() override;
    void onLateUpdate() override;

    Routine shakeAfter(float delay, float strength, float duration);
    void zoom();
    void orbit();
    void shake();

    float decay = 0;
    float intensity = 0;
    Vector3 originalPos;
    Quaternion originalRot;
};

}  // namespace hollin
