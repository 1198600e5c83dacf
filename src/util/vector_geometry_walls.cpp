#include "base/format.h"
#include "engine/host/log.h"
#include "util/vector_geometry.h"

namespace hollin::KX_Util {
namespace {

bool liesOnLine(Vector2 point, Vector2 from, Vector2 to) {
    return cross(point - to, from - to) == 0;
}

/// What is wrong when a segment is only a point; null when neither is.
const char* degeneracyOf(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (a == b && c == d) {
        return a == c ? "ABCD是同一个点！" : "AB是一个点，CD是一个点，且AC不同！";
    }
    if (a == b) {
        return liesOnLine(a, c, d) ? "A、B是一个点，且在CD线段上！" : "A、B是一个点，且不在CD线段上！";
    }
    if (c == d) {
        return liesOnLine(d, a, b) ? "C、D是一个点，且在AB线段上！" : "C、D是一个点，且不在AB线段上！";
    }
    return nullptr;
}

/// The cross product of the vectors from `a` to `b` and from `c` to `d`.
double preciseCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return (double{b.x} - a.x) * (double{d.y} - c.y) - (double{b.y} - a.y) * (double{d.x} - c.x);
}

/// Decided by how far along each segment the crossing lies. The crossing point itself is rounded, and so would miss a
/// segment that is parallel to an axis.
bool segmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const double denominator = preciseCross(a, b, c, d);
    const double alongFirst = preciseCross(a, c, c, d) / denominator;
    const double alongSecond = preciseCross(a, c, a, b) / denominator;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

}  // namespace

int C_Vector3::S_GetIntersection(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& hitPoint) {
    hitPoint = {};
    if (const char* degeneracy = degeneracyOf(a.xz(), b.xz(), c.xz(), d.xz())) {
        Log::info(degeneracy);
        return 0;
    }
    const Vector3 ab = b - a;
    const Vector3 dc = c - d;
    const float r = ab.z * dc.x - ab.x * dc.z;
    if (r == 0) {
        Log::info(formatText("线段平行，无交点！____{0}___{1}___{2}___{3}", a, b, c, d));
        return 0;
    }
    hitPoint.x = (a.x * ab.z * dc.x + (c.z - a.z) * ab.x * dc.x - c.x * ab.x * dc.z) / r;
    hitPoint.z = (a.z * ab.x * dc.z + (c.x - a.x) * ab.z * dc.z - c.z * ab.z * dc.x) / -r;
    return segmentsMeet(a.xz(), b.xz(), c.xz(), d.xz()) ? 1 : -1;
}

int C_Vector3::S_GetIntersectionInfo(Vector3 a01, Vector3 a02, Vector3 b01, Vector3 b02, Vector3& hitPoint,
                                     Vector3& normal, Vector3& project) {
    normal = {};
    project = {};
    const int code = S_GetIntersection(a01, a02, b01, b02, hitPoint);
    if (code == 1) {
        project = projection(hitPoint - a01, b02 - b01);
        normal = project - (hitPoint - a01);
    }
    return code;
}

int C_Vector3::S_WallRebound(Vector3 a01, Vector3 a02, Vector3 b01, Vector3 b02, float safetyDistance,
                             float roleFrameSpeed, Vector3& targetPoint) {
    Vector3 hitPoint;
    Vector3 normal;
    Vector3 project;
    const int code = S_GetIntersectionInfo(a01, a02, b01, b02, hitPoint, normal, project);
    const float push = safetyDistance - length(normal);
    targetPoint = code == 1 && push > 0 ? a01 + normalized(project) * roleFrameSpeed + normalized(normal) * push : a02;
    return code;
}

Vector3 C_Vector3::S_GetWallReboundOffect(Vector3 rolePosi, Vector3 hitPoint, Vector3 normal, float safetyDistance,
                                          float roleSpeed) {
    const Vector3 fromWall = rolePosi - Vector3{hitPoint.x, 0, hitPoint.z};
    const float gap = length(projection(fromWall, normal));
    if (nearlyEqual(normal, Vector3()) || gap >= safetyDistance) {
        return {};
    }
    const float push = safetyDistance - gap;
    if (push > roleSpeed) {
        return normal * push;
    }
    const float slide = roleSpeed * std::sin(std::acos(push / roleSpeed));
    const Vector3 alongWall = {-normal.z, 0, normal.x};
    return normal * push + alongWall * (cross(fromWall.xz(), normal.xz()) > 0 ? slide : -slide);
}

Vector3 C_Vector3::S_Rebound(Vector3 velocity, Vector3 normal) {
    // Turning the normal by the angle from the reversed velocity to the normal is the same as mirroring.
    return normalized(normal) == Vector3() ? Vector3() : S_Rebound2(velocity, normal);
}

Vector3 C_Vector3::S_Rebound2(Vector3 velocity, Vector3 normal) {
    const Vector3 unit = normalized(normal);
    return velocity - unit * (2 * dot(velocity, unit));
}

}  // namespace hollin::KX_Util
