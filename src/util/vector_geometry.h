#pragma once

#include <cmath>
#include <vector>

#include "base/vectors.h"

namespace hollin {

class Camera;
class Transform;

namespace KX_Util {

/// Geometry on the ground, which is the x-z plane. Angles are degrees; a world angle runs from +x towards +z.
/// Degenerate input gives a fallback, never NaN.
class C_Vector3 {
public:
    // vector_geometry.cpp: circles, angles and distances

    /// `number` evenly spaced points of an ellipse, or its one point at `angle`.
    static std::vector<Vector3> S_圆形_平面旋转(Vector3 centrePoint, float rediusX, float radiusZ, int number);
    static Vector3 S_圆形_平面旋转(Vector3 centrePoint, float rediusX, float radiusZ, float angle);

    /// A fan of points `z单个度数` apart, which begins half its full width before the target's direction.
    static std::vector<Vector3> S_扇形技能组(Vector3 core, Vector3 skillTargetPoint, float z单个度数, int skillNumber);

    /// A random point of the circle.
    static Vector3 S_顶点的周围点(Vector3 core, float radius);

    /// From 0 to 360; `S_UI方向` is the same in the x-y plane.
    static float S_向量的世界角度(Vector3 vector);
    static float S_向量的世界角度(Vector3 core, Vector3 z边点);
    static float S_UI方向(Vector3 z向量);

    /// The angle swept from `a` to `b`, from 0 to 360. `a垂直` is `a` after a quarter turn in that sense.
    static float S_GetAngle(Vector3 a, Vector3 b, bool _a向量是否顺时针旋转到b向量, Vector3& a垂直);

    /// Whether that sweep meets `vv` before it reaches `b`.
    static bool S_判断向量是否在夹角内(Vector3 a, Vector3 b, bool _a向量是否顺时针旋转到b向量, Vector3 vv);

    /// The foot of the perpendicular from M to the line through A and B.
    static Vector3 S_Get直线上的垂点(Vector3 z线上A点, Vector3 z线上B点, Vector3 z顶点M);

    /// The point `z距离` from A, square to the line, on the side of the reference point.
    static Vector3 S_Get垂直点(Vector3 z线上A点, Vector3 z线上顶点, Vector3 z偏向左右侧产考点, float z距离);

    /// The point `z距离` along the way to the target, and never past it.
    static Vector3 S_角色_距离点(Vector3 z自身点, Vector3 z参考目标点, float z距离);

    /// A point `z距离` from the target, towards the start give or take a random angle.
    static Vector3 S_角色_目标半径点(Vector3 z起点, Vector3 z目标点, int z角度范围, float z距离);

    // vector_geometry_walls.cpp: crossings and rebounds

    /// 1 when the segments AB and CD meet, ends included; -1 when only their lines do; 0, with a log line, when they
    /// are parallel or one is a point. `hitPoint` is where the lines cross, at height 0.
    static int S_GetIntersection(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& hitPoint);

    /// The same for a move and a wall. `project` is the part of the move up to the wall that runs along it, and
    /// `normal` leads from the wall to the move's start.
    static int S_GetIntersectionInfo(Vector3 a01, Vector3 a02, Vector3 b01, Vector3 b02, Vector3& hitPoint,
                                     Vector3& normal, Vector3& project);

    /// Where a move that crosses a wall ends instead. The result is that of `S_GetIntersection`.
    static int S_WallRebound(Vector3 a01, Vector3 a02, Vector3 b01, Vector3 b02, float safetyDistance,
                             float roleFrameSpeed, Vector3& targetPoint);

    /// The offset that pushes a role out to the safety distance, and slides it along the wall with what is left of its
    /// speed. `normal` has length 1.
    static Vector3 S_GetWallReboundOffect(Vector3 rolePosi, Vector3 hitPoint, Vector3 normal, float safetyDistance,
                                          float roleSpeed);

    /// Both mirror the velocity on the plane. Without a normal the first gives zero and the second the velocity.
    static Vector3 S_Rebound(Vector3 velocity, Vector3 normal);
    static Vector3 S_Rebound2(Vector3 velocity, Vector3 normal);

    // vector_geometry_casts.cpp: what asks the scene

    /// Where a role should head: 2 units straight on, or away from a wall that one or three line casts find ahead.
    static Vector3 S_碰撞反弹点(const Transform& z角色, int z碰撞层);
    static Vector3 S_碰撞反弹点_三线(const Transform& z角色, int z碰撞层);

    /// The same, but sliding along the wall.
    static Vector3 S_碰撞反弹点_三线2(const Transform& z角色, int z碰撞层);

    static bool S_射线检测是否碰撞(Vector3 z初始点, Vector3 z目标点);

    /// The point of the plane y = 0 under the pointer, for a perspective camera. A ray within 5 degrees of the horizon
    /// or above it gives (0, twice the screen's height, 0).
    static Vector3 S_CameraGroundCollsionPoint(const Camera& camera, bool isAddCameraXzOffect = true);
};

/// The part of `vector` that lies along `axis`; zero when there is no axis.
Vector3 projection(Vector3 vector, Vector3 axis);

/// The unsigned angle in degrees, 0 when either vector is zero. The arc cosine is taken in double precision and then
/// rounded: in single precision it misses by a step for some cosines, and world angles must agree to the bit with the
/// same rule worked out elsewhere.
template <AnyVector V>
float unsignedAngle(V a, V b) {
    const float lengths = std::sqrt(squaredLength(a) * squaredLength(b));
    if (lengths < 1e-15f) {
        return 0;
    }
    const double cosine = clamp(dot(a, b) / lengths, -1.0f, 1.0f);
    return static_cast<float>(std::acos(cosine)) * radiansToDegrees;
}

}  // namespace KX_Util
}  // namespace hollin
