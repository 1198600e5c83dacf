/*
 * Writes vectors as parenthesised components with two decimals each, so values that differ by less
 * can read the same.
 */
#include "base/vectors.h"

#include "base/format.h"

namespace hollin {

std::string toText(Vector2 v) {
    return formatText("({0:F2}, {1:F2})", v.x, v.y);
}

std::string toText(Vector3 v) {
    return formatText("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

std::string toText(Vector4 v) {
    return formatText("({0:F2}, {1:F2}, {2:F2}, {3:F2})", v.x, v.y, v.z, v.w);
}

}  // namespace hollin
