#include "util/vector_geometry.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "engine/host/random.h"

namespace hollin::KX_Util {
namespace {

std::vector<Vector3> makePoints(int count) {
    checkRange(0, count, INT32_MAX);
    return std::vector<Vector3>(count);
}

float angleFromRight(Vector3 vector, bool isLowerHalf) {
    const float angle = unsignedAngle(vector, Vector3::right());
    return isLowerHalf ? 360 - angle : angle;
}

}  // namespace

Vector3 projection(Vector3 vector, Vector3 axis) {
    const float axisSquared = squaredLength(axis);
    return axisSquared > 0 ? axis * dot(vector, axis) / axisSquared : Vector3();
}

std::vector<Vector3> C_Vector3::S_圆形_平面旋转(Vector3 centrePoint, float rediusX, float radiusZ, int number) {
    std::vector<Vector3> points = makePoints(number);
    for (int i = 0; i < number; ++i) {
        points[i] = S_圆形_平面旋转(centrePoint, rediusX, radiusZ, i * (360.0f / number));
    }
    return points;
}

Vector3 C_Vector3::S_圆形_平面旋转(Vector3 centrePoint, float rediusX, float radiusZ, float angle) {
    const float radians = angle * degreesToRadians;
    return {centrePoint.x + rediusX * std::cos(radians), centrePoint.y, centrePoint.z + radiusZ * std::sin(radians)};
}

std::vector<Vector3> C_Vector3::S_扇形技能组(Vector3 core, Vector3 skillTargetPoint, float z单个度数, int skillNumber) {
    std::vector<Vector3> points = makePoints(skillNumber);
    const float radius = distance(skillTargetPoint, core);
    const float firstAngle = S_向量的世界角度(core, skillTargetPoint) + skillNumber * -0.5f * z单个度数;
    for (int i = 0; i < skillNumber; ++i) {
        points[i] = S_圆形_平面旋转(core, radius, radius, firstAngle + i * z单个度数);
    }
    return points;
}

Vector3 C_Vector3::S_顶点的周围点(Vector3 core, float radius) {
    return S_圆形_平面旋转(core, radius, radius, static_cast<float>(Random::range(0, 360)));
}

float C_Vector3::S_向量的世界角度(Vector3 vector) {
    return angleFromRight(vector, vector.z < 0);
}

float C_Vector3::S_向量的世界角度(Vector3 core, Vector3 z边点) {
    return S_向量的世界角度(z边点 - core);
}

float C_Vector3::S_UI方向(Vector3 z向量) {
    return angleFromRight(z向量, z向量.y < 0);
}

float C_Vector3::S_GetAngle(Vector3 a, Vector3 b, bool _a向量是否顺时针旋转到b向量, Vector3& a垂直) {
    a垂直 = _a向量是否顺时针旋转到b向量 ? Vector3{a.z, a.y, -a.x} : Vector3{-a.z, a.y, a.x};
    const float angle = angleBetween(a, b);
    return angleBetween(b, a垂直) > 90 ? 360 - angle : angle;
}

bool C_Vector3::S_判断向量是否在夹角内(Vector3 a, Vector3 b, bool _a向量是否顺时针旋转到b向量, Vector3 vv) {
    Vector3 square;
    const float sweep = S_GetAngle(a, b, _a向量是否顺时针旋转到b向量, square);
    return S_GetAngle(a, vv, _a向量是否顺时针旋转到b向量, square) < sweep;
}

Vector3 C_Vector3::S_Get直线上的垂点(Vector3 z线上A点, Vector3 z线上B点, Vector3 z顶点M) {
    return z线上B点 + projection(z顶点M - z线上B点, z线上A点 - z线上B点);
}

Vector3 C_Vector3::S_Get垂直点(Vector3 z线上A点, Vector3 z线上顶点, Vector3 z偏向左右侧产考点, float z距离) {
    const Vector2 line = (z线上顶点 - z线上A点).xz();
    const float side = cross((z偏向左右侧产考点 - z线上A点).xz(), line) < 0 ? -1 : 1;
    const Vector3 square = {side * line.y, 0, -side * line.x};
    const float size = length(square);
    return size > 0 ? z线上A点 + square * (z距离 / size) : z线上A点;
}

Vector3 C_Vector3::S_角色_距离点(Vector3 z自身点, Vector3 z参考目标点, float z距离) {
    const float gap = distance(z参考目标点, z自身点);
    return gap == 0 || z距离 >= gap ? z参考目标点 : lerp(z自身点, z参考目标点, z距离 / gap);
}

Vector3 C_Vector3::S_角色_目标半径点(Vector3 z起点, Vector3 z目标点, int z角度范围, float z距离) {
    const int deviation = Random::range(wrappingSubtract(0, z角度范围), z角度范围);
    return S_圆形_平面旋转(z目标点, z距离, z距离, S_向量的世界角度(z目标点, z起点) + deviation);
}

}  // namespace hollin::KX_Util
