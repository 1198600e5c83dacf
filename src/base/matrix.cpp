/*
 * Builds, inverts and multiplies matrices, with glm doing the rotation and the inverse. Both sides
 * store columns, so results are copied over column by column without transposing.
 */
#include "base/matrix.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace hollin {
namespace {

Vector4 columnOf(glm::vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

Matrix4 Matrix4::compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // glm's constructor takes w first.
    const glm::mat4 turn = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scaling the rotation's columns makes the scale act before the turn.
    return {{columnOf(turn[0] * scale.x), columnOf(turn[1] * scale.y), columnOf(turn[2] * scale.z),
             Vector4{position.x, position.y, position.z, 1}}};
}

Matrix4 Matrix4::inverse() const {
    const glm::mat4 matrix = glm::make_mat4(data());
    // Only a determinant of exactly 0 counts as flat.
    const glm::mat4 result = glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::inverse(matrix);
    return {{columnOf(result[0]), columnOf(result[1]), columnOf(result[2]), columnOf(result[3])}};
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    const Matrix4& self = *this;
    return {{self * other.columns[0], self * other.columns[1], self * other.columns[2], self * other.columns[3]}};
}

}  // namespace hollin
