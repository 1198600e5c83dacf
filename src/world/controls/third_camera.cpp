/*
 * Places a camera on a sphere about the player, and jolts it during a shake. The update eases the
 * pitch towards its target and derives the distance from it; the late update then reads the wheel,
 * sets the orbit and applies the shake last. While a shake runs, it overwrites the orbit with the
 * pose saved at its start.
 */
#include "world/controls/third_camera.h"

#include "engine/host/clock.h"
#include "engine/host/random.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

struct Shake {
    float strength;
    float duration;
};

// A shake's type is its place here, counted from 1, so reordering the entries changes what callers
// get. `DoShake` takes its upper limit from the length.
constexpr Shake shakes[] = {{1, 0.15f}, {2, 0.2f},   {3, 0.22f},  {4, 0.24f},
                            {5, 0.26f}, {10, 0.26f}, {20, 0.26f}, {30, 0.26f}};

constexpr float orbitHeight = 2.6f;

// Draws from the enclosing cube until a point falls within the sphere, which keeps the points
// evenly spread. About half the draws succeed.
Vector3 randomPointInUnitSphere() {
    while (true) {
        const Vector3 point{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
        if (squaredLength(point) <= 1) {
            return point;
        }
    }
}

}  // namespace

void ThirdCamera::CamaraRotateLeft() {
    if (_flatAngle > _fiatAngleSet - 360) {
        _flatAngle -= sensitivity1;
    }
}

void ThirdCamera::CamaraRotateRight() {
    if (_flatAngle < _fiatAngleSet + 360) {
        _flatAngle += sensitivity1;
    }
}

float ThirdCamera::CurLineSensi() const {
    const float distances = _maxDistance - _minDistance;
    return (_maxAngle - _minAngle) / (distances * distances);
}

void ThirdCamera::DoShake(int type, float delay) {
    if (type >= 1 && type <= std::ssize(shakes)) {
        const Shake& chosen = shakes[type - 1];
        startRoutine(shakeAfter(delay, chosen.strength, chosen.duration));
    }
}

Routine ThirdCamera::shakeAfter(float delay, float strength, float duration) {
    co_await seconds(delay);
    DoShake1(strength, duration);
}

void ThirdCamera::DoShake1(float strength, float duration) {
    // A shake that starts during another keeps the saved pose, because the current one is already
    // jolted.
    if (!shaking) {
        originalPos = transform().position();
        originalRot = transform().rotation();
    }
    // Strength 2 over 0.2 seconds decays by 10 a second and so ends on time.
    decay = strength / duration;
    intensity = strength;
    shaking = true;
}

void ThirdCamera::onUpdate() {
    if (slowActionValue == _angle) {
        return;
    }
    _angle = lerp(_angle, slowActionValue, 5 * Time::deltaTime());
    // With pitch limits 0 and 40, a pitch of 10 is a quarter of the way, and its root puts the
    // distance halfway between its limits.
    _distanceToPlayer = lerp(_minDistance, _maxDistance, std::sqrt(inverseLerp(_minAngle, _maxAngle, _angle)));
}

void ThirdCamera::onLateUpdate() {
    if (!_MainPlayer || !act) {
        return;
    }
    if (ifRolling) {
        zoom();
    }
    orbit();
    // While time stands still the shake neither jolts nor decays.
    if (Time::deltaTime() != 0) {
        shake();
    }
}

void ThirdCamera::zoom() {
    if (const float wheel = Input::getAxis("Mouse ScrollWheel"); wheel != 0) {
        // Starts from the current pitch, not from the target. With limits 10 and 60, a wheel step
        // of 0.1 at pitch 40 aims at 40 - 0.2 * 50 = 30.
        slowActionValue = clamp(_angle - 2 * wheel * (_maxAngle - _minAngle), _minAngle, _maxAngle);
    }
}

void ThirdCamera::orbit() {
    const float pitch = _angle * degreesToRadians;
    const float heading = _flatAngle * degreesToRadians;
    // The pitch splits the distance into a level part and a height, and the heading turns the
    // level part: 270 degrees puts the camera on the player's negative z side.
    const float reach = _distanceToPlayer * std::cos(pitch);
    const float height = _distanceToPlayer * std::sin(pitch) + orbitHeight;
    const Vector3 player = _MainPlayer->position();
    transform().setPosition(player + Vector3{reach * std::cos(heading), height, reach * std::sin(heading)});
    transform().lookAt(player + Vector3{0, _heightOfSet, 0});
}

void ThirdCamera::shake() {
    if (intensity > 0) {
        const auto jolt = [this](float rate) { return Random::range(-intensity, intensity) * 0.001f * rate; };
        // Each jolt starts from the saved pose, so jolts do not add up. At intensity 30 the camera
        // strays by at most 0.15.
        transform().setPosition(originalPos + randomPointInUnitSphere() * intensity * 0.005f);
        transform().setRotation({originalRot.x + jolt(rateX), originalRot.y + jolt(rateY), originalRot.z + jolt(rateZ),
                                 originalRot.w + jolt(rateW)});
        intensity -= decay * Time::deltaTime();
    } else if (shaking) {
        shaking = false;
        transform().setPosition(originalPos);
        transform().setRotation(originalRot);
    }
}

}  // namespace hollin
