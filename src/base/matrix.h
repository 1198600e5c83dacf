#pragma once

#include <array>

#include "base/quaternion.h"

namespace hollin {

/// A 4x4 transformation, stored column by column as OpenGL takes it. The default changes nothing.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static Matrix4 compose(Vector3 position, Quaternion rotation, Vector3 scale);

    /// All zeros when the matrix flattens space.
    Matrix4 inverse() const;

    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }

    /// First `other`, then this.
    Matrix4 operator*(const Matrix4& other) const;

    /// Without the division that a perspective needs.
    Vector3 transformPoint(Vector3 p) const { return xyz(*this * Vector4{p.x, p.y, p.z, 1}); }
    Vector3 transformVector(Vector3 v) const { return xyz(*this * Vector4{v.x, v.y, v.z, 0}); }
    Vector3 translation() const { return xyz(columns[3]); }

    const float* data() const { return &columns[0].x; }

    bool operator==(const Matrix4&) const = default;

private:
    static Vector3 xyz(Vector4 v) { return {v.x, v.y, v.z}; }
};

}  // namespace hollin
