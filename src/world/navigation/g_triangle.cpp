/*
 * Holds three corners in clockwise order: the constructor swaps B and C unless their cross product
 * is already negative, and A keeps its place.
 */
#include "world/navigation/g_triangle.h"

#include <utility>

#include "base/format.h"
#include "world/geometry/p_utils.h"

namespace hollin {

GTriangle::GTriangle(Vector2 pa, Vector2 pb, Vector2 pc) : pointA(pa), pointB(pb), pointC(pc) {
    cw();
}

void GTriangle::cw() {
    if (!isCW()) {
        std::swap(pointB, pointC);
    }
}

bool GTriangle::isCW() const {
    return PUtils::cross(pointA, pointB, pointC) < 0;
}

std::string GTriangle::ToString() const {
    return concat(pointA, pointB, pointC);
}

}  // namespace hollin
