/*
 * Cuts a polygon by a line, or by a triangle's three sides in turn with each cut working on what
 * the last one left, and measures areas.
 */
#include "world/navigation/plane_clipping.h"

#include <cmath>
#include <utility>

namespace hollin {

std::vector<PlanePoint> clipped(const std::vector<PlanePoint>& polygon, PlanePoint a, PlanePoint b, double inset) {
    // `turnOf` yields distance times the length of a to b, so the inset is scaled alike: with
    // length 4 and inset 0.5, a point needs a turn of at least 2.
    const double margin = inset * std::hypot(b.x - a.x, b.y - a.y);
    const auto sideOf = [&](PlanePoint p) { return turnOf(a, b, p) - margin; };
    std::vector<PlanePoint> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PlanePoint here = polygon[i];
        const PlanePoint next = polygon[(i + 1) % polygon.size()];
        const double hereSide = sideOf(here);
        const double nextSide = sideOf(next);
        if (hereSide >= 0) {
            kept.push_back(here);
        }
        if ((hereSide >= 0) != (nextSide >= 0)) {
            // One value is negative and the other is not, so the divisor is never 0. Values of 3
            // and -1 give t = 0.75.
            const double t = hereSide / (hereSide - nextSide);
            kept.push_back({here.x + (next.x - here.x) * t, here.y + (next.y - here.y) * t});
        }
    }
    return kept;
}

std::vector<PlanePoint> clippedInside(std::vector<PlanePoint> polygon, const WalkFile::Triangle& triangle,
                                      double inset) {
    PlanePoint a = planePointOf(triangle[0]);
    PlanePoint b = planePointOf(triangle[1]);
    const PlanePoint c = planePointOf(triangle[2]);
    const double turn = turnOf(a, b, c);
    if (turn == 0) {
        return {};
    }
    // `clipped` keeps the left, which is the inside only when the corners run counter-clockwise.
    if (turn < 0) {
        std::swap(a, b);
    }
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        polygon = clipped(polygon, from, to, inset);
    }
    return polygon;
}

double areaOf(const std::vector<PlanePoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PlanePoint a = polygon[i];
        const PlanePoint b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    // Clockwise corners give a negative sum.
    return std::abs(twice) / 2;
}

}  // namespace hollin
