/*
 * Casts lines through the physics scene to find where a role facing a wall should head, and
 * follows the pointer's ray from the camera down to the plane y = 0. The three bounce functions
 * share one scheme: feelers laid out in the role's own space give an optional hit, and without a
 * hit the answer is the point straight ahead. No state is kept between calls.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "util/vector_geometry.h"

namespace hollin::KX_Util {
namespace {

// Both the length of the single feeler and the distance from the role to the point that
// bouncePoint returns, so a change moves both.
constexpr float stride = 2;
constexpr float wallClearance = 1.5f;
constexpr float slideLength = 3;

Vector3 pointAhead(const Transform& role, Vector3 offset = {0, 0, stride}) {
    return role.position() + role.transformDirection(offset);
}

/// The nearest hit of three feelers: right, left and straight on. The earlier one wins a tie.
std::optional<Raycast> feelAhead(const Transform& role, int layerMask) {
    std::optional<Raycast> nearest;
    for (const Vector3 feeler : {Vector3{1, 0, 1}, Vector3{-1, 0, 1}, Vector3{0, 0, 2.3f}}) {
        const std::optional<Raycast> hit = Physics::linecast(role.position(), pointAhead(role, feeler), layerMask);
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

Vector3 bouncePoint(const Transform& role, const std::optional<Raycast>& hit) {
    if (!hit) {
        return pointAhead(role);
    }
    const Vector3 position = role.position();
    // The projection keeps only the part that leads off the wall on the role's side, whichever way
    // the normal faces. With the role at (0, 0, 0) and a head-on hit at (0, 0, 1), clearOfWall is
    // (0, 0, -0.5) and the result (0, 0, -2), straight back.
    const Vector3 clearOfWall = hit->point + normalized(projection(position - hit->point, hit->normal)) * wallClearance;
    return position + normalized(clearOfWall - position) * stride;
}

/// The angle from the camera's axis to a ray that leaves it `offset` pixels from the middle of the screen.
float angleOffAxis(float offset, float focalLength) {
    return std::copysign(unsignedAngle(Vector2{offset, focalLength}, Vector2{0, focalLength}), offset);
}

}  // namespace

Vector3 C_Vector3::S_碰撞反弹点(const Transform& z角色, int z碰撞层) {
    return bouncePoint(z角色, Physics::linecast(z角色.position(), pointAhead(z角色), z碰撞层));
}

Vector3 C_Vector3::S_碰撞反弹点_三线(const Transform& z角色, int z碰撞层) {
    return bouncePoint(z角色, feelAhead(z角色, z碰撞层));
}

Vector3 C_Vector3::S_碰撞反弹点_三线2(const Transform& z角色, int z碰撞层) {
    const std::optional<Raycast> hit = feelAhead(z角色, z碰撞层);
    if (!hit) {
        return pointAhead(z角色);
    }
    const Vector3 toRole = z角色.position() - hit->point;
    const Vector3 offWall = projection(toRole, hit->normal);
    // Taking toRole from offWall leaves the direction along the wall, away from the role. With the
    // role at (0, 0, 0), a wall at z = 1 and a hit at (1, 0, 1), the result is (1, 0, 1) + (3, 0,
    // 0) + (0, 0, -1.5) = (4, 0, -0.5).
    return hit->point + normalized(offWall - toRole) * slideLength + normalized(offWall) * wallClearance;
}

bool C_Vector3::S_射线检测是否碰撞(Vector3 z初始点, Vector3 z目标点) {
    return Physics::linecast(z初始点, z目标点).has_value();
}

Vector3 C_Vector3::S_CameraGroundCollsionPoint(const Camera& camera, bool isAddCameraXzOffect) {
    const Vector2 middle = {static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2)};
    const Vector2 pointer = Input::mousePosition().xy() - middle;
    // The distance in pixels at which half the screen's height fills half the field of view: 540 /
    // tan(30°), about 935, for a height of 1080 and 60 degrees.
    const float focalLength = middle.y / std::tan(0.5f * camera.fieldOfView * degreesToRadians);
    const Transform& eye = camera.transform();

    // A pitch of 90 looks straight down and gives 0 for a pointer in the middle; a pitch of 60
    // gives 30, and a pointer higher up gives more.
    const float fromStraightDown = angleOffAxis(pointer.y, focalLength) + 90 - eye.localEulerAngles().x;
    // Towards 90 degrees the tangent grows without bound and the ray no longer meets the ground,
    // so a fixed point is returned, whatever the flag says.
    if (fromStraightDown >= 85) {
        return {0, 2.0f * Screen::height(), 0};
    }
    const Vector3 position = eye.position();
    const float tilt = fromStraightDown * degreesToRadians;
    const float swing = angleOffAxis(pointer.x, focalLength) * degreesToRadians;
    const Vector3 ahead = {std::tan(swing) * (position.y / std::cos(tilt)), 0, position.y * std::tan(tilt)};
    // Only the yaw is applied, because the pitch already went into the tilt.
    const Vector3 offset = Quaternion::euler({0, eye.eulerAngles().y, 0}) * ahead;
    return isAddCameraXzOffect ? offset + Vector3{position.x, 0, position.z} : offset;
}

}  // namespace hollin::KX_Util
