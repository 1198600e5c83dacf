#pragma once

#include <string>

#include "world/geometry/g_line_2d.h"

namespace hollin {

/// A triangle of a walk file. Its corners are clockwise, whichever way they were given.
class GTriangle {
public:
    GTriangle(Vector2 pa, Vector2 pb, Vector2 pc);

    /// Exchanges B and C unless the corners are clockwise.
    void cw();
    bool isCW() const;

    Vector2 getPointA() const { return pointA; }
    Vector2 getPointB() const { return pointB; }
    Vector2 getPointC() const { return pointC; }
    Vector2 getCenter() const { return (pointA + pointB + pointC) / 3; }

    GLine2D l12() const { return {pointA, pointB}; }
    GLine2D l23() const { return {pointB, pointC}; }
    GLine2D l31() const { return {pointC, pointA}; }

    std::string ToString() const;

private:
    Vector2 pointA;
    Vector2 pointB;
    Vector2 pointC;
};

}  // namespace hollin
