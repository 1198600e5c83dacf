#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/vectors.h"

namespace hollin {

class Transform;

namespace KX_Util {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vector3Int&) const = default;
};

/// Conversions between vectors and number arrays. An absent array, or one of fewer than 3 numbers, is the zero vector.
class C_Vector3_Extend {
public:
    /// Between space and the ground plane; `z` has no effect.
    static Vector2 S_ToVector2D(Vector3 vv) { return vv.xz(); }
    static Vector3 S_ToVector3D(Vector2 vv) { return {vv.x, 0, vv.y}; }
    static Vector3 S_ToVector3D(Vector3 vv, float /*z*/ = 0) { return S_ToVector3D(vv.xy()); }

    static Vector3 S_ToVector3(const Array<float>& array);
    static Vector3Int S_ToVector3(const Array<int>& array);

    /// Floats are rounded to 2 decimals, with ties to even.
    static Array<float> S_ToArray(Vector3 fff);
    static Array<int> S_ToArray(Vector3Int fff) { return {fff.x, fff.y, fff.z}; }

    /// Fixed point, with `ratio` steps to the unit. Fractions of a step are dropped, and values out of range wrap.
    static Vector3 S_ToVector3(const Array<std::int16_t>& array, std::int16_t ratio);
    static Vector3 S_ToVector3(const Bytes& array, std::uint8_t ratio);
    static Array<std::int16_t> S_ToArray(Vector3 originPosi, std::int16_t ratio);
    static Bytes S_ToArray(Vector3 originPosi, std::uint8_t ratio);

    static void S_SetVector3(const List<float>& list, Vector3 array) { list.items() = {array.x, array.y, array.z}; }
};

/// One-line edits of vectors.
class C_Vector3_44 {
public:
    static Vector3 S_FixHigh(Vector3 vv, float ff) { return {vv.x, ff, vv.z}; }
    static Vector3Int S_FixHigh(Vector3Int vv, int ii) { return {vv.x, ii, vv.z}; }
    static Vector3 S_AddHigh(Vector3 vv, float ff) { return {vv.x, vv.y + ff, vv.z}; }
    static Vector3 S_FixZ(Vector3 vv, float ff) { return {vv.x, vv.y, ff}; }

    /// A random point of the circle on the ground.
    static Vector3 S_AroundPoint(Vector3 vv, float radius);

    /// Keeps a distance fit to divide by: one below 0.001 becomes 0.001, and `fixObj` moves that far at random.
    static float S_小距离修正(float distance, Transform& fixObj);
    static float S_小距离修正(float distance, Vector3& fixObj);
    static float S_SmallDistanceFix(float distance, Transform& fixObj) { return S_小距离修正(distance, fixObj); }
    static float S_SmallDistanceFix(float distance, Vector3& fixObj) { return S_小距离修正(distance, fixObj); }
};

}  // namespace KX_Util
}  // namespace hollin
