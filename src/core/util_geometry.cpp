#include <limits>

#include "core/util.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"

namespace hollin {

Vector3 Util::GetVerticalPosOnLine(Vector3 point, Vector3 linePoint1, Vector3 linePoint2) {
    const Vector3 along = linePoint2 - linePoint1;
    if (squaredLength(along) < std::numeric_limits<float>::denorm_min()) {
        return linePoint1;
    }
    return linePoint1 + along * dot(point - linePoint1, along) / squaredLength(along);
}

float Util::DisPoint2Line(Vector3 point, Vector3 linePoint1, Vector3 linePoint2) {
    return distance(point, GetVerticalPosOnLine(point, linePoint1, linePoint2));
}

Vector3 Util::GetTwoLineJD3D(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
    return (GetVerticalPosOnLine(p1, p3, p4) + GetVerticalPosOnLine(p3, p1, p2)) / 2;
}

Vector3 Util::GetTwoLineJD_InPlane(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
    const Vector3 first = normalized(p2 - p1);
    const Vector3 second = normalized(p4 - p3);
    if (nearlyEqual(first, second) || nearlyEqual(first, -second)) {
        return (p1 + p4) / 2;
    }
    const Vector3 foot = GetVerticalPosOnLine(p1, p3, p4);
    const Vector3 toFoot = foot - p1;
    const float slant = std::abs(std::tan(angleBetween(first, toFoot) * degreesToRadians));
    const float side = (dot(first, second) > 0) == (dot(first, toFoot) > 0) ? -1 : 1;
    return foot - side * length(toFoot) * slant * second;
}

Vector3 Util::GetPointWithLineAndPlane(Vector3 point, Vector3 direct, Vector3 planeNormal, Vector3 planePoint) {
    const Vector3 unit = normalized(direct);
    if (unit == Vector3()) {
        return point;
    }
    return point + dot(planePoint - point, planeNormal) / dot(direct, planeNormal) * unit;
}

Vector3 Util::GetPointWithRayAndPlane(Vector3 point, Vector3 direct, float y) {
    const Vector3 hit = GetPointWithLineAndPlane(point, direct, Vector3::up(), {0, y, 0});
    return dot(hit - point, direct) > 0 ? hit : Vector3();
}

Vector3 Util::GetScreenPointWithRayAndPlane(Vector3 screenPoint, float y) {
    const Ray ray = Camera::main()->screenPointToRay(screenPoint.xy());
    return GetPointWithRayAndPlane(ray.origin, ray.direction, y);
}

Vector2 Util::IsObtuseTrangle(Vector2 p1, Vector2 p2, Vector2 p3) {
    const float a = squaredLength(p2 - p1);
    const float b = squaredLength(p3 - p1);
    const float c = squaredLength(p3 - p2);
    if (a > b + c) {
        return (p1 + p2) / 2;
    }
    if (b > a + c) {
        return (p1 + p3) / 2;
    }
    return c > a + b ? (p2 + p3) / 2 : Vector2_Null;
}

Vector2 Util::GetTriangleExcenter(Vector2 p1, Vector2 p2, Vector2 p3) {
    if (const Vector2 middle = IsObtuseTrangle(p1, p2, p3); middle != Vector2_Null) {
        return middle;
    }
    // The bisectors of two sides, each as dot(normal, p) = offset.
    const Vector2 normal1 = 2 * (p2 - p1);
    const Vector2 normal2 = 2 * (p3 - p2);
    const float offset1 = squaredLength(p2) - p1.x * p1.x - p1.y * p1.y;
    const float offset2 = squaredLength(p3) - p2.x * p2.x - p2.y * p2.y;
    const Vector2 exact =
        Vector2{normal2.y * offset1 - normal1.y * offset2, normal1.x * offset2 - normal2.x * offset1} /
        cross(normal1, normal2);
    const Vector2 centre{std::floor(exact.x * 100) / 100, std::floor(exact.y * 100) / 100};
    if (centre.x * centre.y == 0) {
        Log::info("GetTriangleExcenter() => Error! Error! Error!");
    }
    return centre;
}

}  // namespace hollin
