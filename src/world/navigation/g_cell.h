#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/geometry/g_line_2d.h"

namespace hollin {

class GNavHeap;

struct GPlane {
    float constant = 0;
    Vector2 pointA;
    Vector2 pointB;
    Vector2 pointC;

    std::string ToString() const;
};

/// A clockwise triangle of the navigation mesh. Side i joins corner i to the next one.
///
/// The fields that a search touches come first, and fill exactly one cache line.
class alignas(64) GCell {
public:
    enum Corner { VERT_A, VERT_B, VERT_C };
    enum Side { SIDE_AB, SIDE_BC, SIDE_CA };

    void initialize(Vector2 a, Vector2 b, Vector2 c);
    void computeCellData();

    /// True within the bounding box for points inside, or up to `PUtils::Epsilon` outside a side.
    bool contains(Vector2 p) const;

    Vector2 getVertex(int corner) const { return verticies.at(corner); }
    Vector2 getCenter() const { return center; }
    GCell* getLink(int side) const { return links.at(side); }
    const GLine2D& getWall(int side) const { return sides.at(side); }
    Vector2 getWallMidpoint(int side) const { return wallMidpoints.at(side); }
    float getWallLength(int side) const { return wallDistances.at(side); }
    float getArrivalCost() const { return arrivalCost; }
    float getHeuristic() const { return heuristic; }
    float getTotalCost() const { return arrivalCost + heuristic; }
    int getArrivalWall() const { return arrivalWall; }

    void setLink(int side, GCell* cell) { links.at(side) = cell; }

    /// Links `caller` to the side between the two points, if there is one. `epsilon` is a squared distance.
    bool requestLink(Vector2 p, Vector2 q, GCell* caller, float epsilon);

    /// Links the two cells across the first free side that they share.
    void checkAndLink(GCell& other, float epsilon);
    void unLink(GCell& other);

    /// Offers the cell to the search at this cost, from a neighbour or, without one, as the origin. Says whether it
    /// entered the open list or got cheaper there.
    bool queryForPath(GNavHeap& heap, const GCell* caller, float cost);

    /// Closes the cell and offers its neighbours to the search. False for a cell that the search has not reached.
    bool processCell(GNavHeap& heap);
    void computeHeuristic(Vector2 goal) { heuristic = distance(goal, center); }

    std::string ToString() const;

    /// The last search that reached the cell. For any other search the next four fields mean nothing.
    int sessionID = 0;
    float arrivalCost = 0;
    float heuristic = 0;
    std::uint8_t arrivalWall = 0;  ///< The side that leads back to the search's origin.
    bool open = false;

    int triangleId = 0;
    std::array<GCell*, 3> links{};
    Vector2 center;
    std::array<float, 3> wallDistances{};  ///< From the midpoint of each side to that of the next.

    float rminx = 0;
    float rminy = 0;
    float rmaxx = 0;
    float rmaxy = 0;
    std::array<GLine2D, 3> sides;
    std::array<Vector2, 3> wallMidpoints;
    std::array<Vector2, 3> verticies;
    GPlane cellPlane;

private:
    void arriveFrom(const GCell* caller, float cost);
};

}  // namespace hollin
