/*
 * Turns triangles into linked cells and answers which cell holds a point and whether a constraint
 * line blocks a segment. Both loaders fill the slots and the two grids through `makeCells`, then
 * set the links, and label the islands last, because the labels are read off the links. A slot's
 * index doubles as its cell's `triangleId`, and the link table, the cell grid and the labels all
 * rely on that. Links point into `cellList`, so it must not be resized once they are set.
 */
#include "world/navigation/g_nav_mesh.h"

#include <limits>
#include <numeric>
#include <utility>

#include "engine/host/log.h"
#include "world/geometry/p_utils.h"

namespace hollin {

const GNavMesh::Cells& GNavMesh::loadFromData2(std::span<const GTriangle> triangles, std::vector<GLine2D> lines,
                                               std::span<const int> links) {
    // Checked before `makeCells` clears the cells that are already loaded.
    checkRange(0, 3 * std::ssize(triangles), links.size());
    makeCells(triangles, std::move(lines));
    for (std::optional<GCell>& cell : cellList) {
        for (int side = 0; cell && side < 3; ++side) {
            // Three entries per triangle: side 1 of triangle 4 reads entry 13. A neighbour whose
            // slot is empty becomes a null link.
            const int neighbour = links[3 * cell->triangleId + side];
            cell->setLink(side, neighbour < 0 ? nullptr : getCell(neighbour));
        }
    }
    labelIslands();
    return cellList;
}

const GNavMesh::Cells& GNavMesh::loadFromData(std::span<const GTriangle> triangles, std::vector<GLine2D> lines) {
    makeCells(triangles, std::move(lines));
    linkCells();
    return cellList;
}

void GNavMesh::makeCells(std::span<const GTriangle> triangles, std::vector<GLine2D> lines) {
    cellList.clear();
    cellList.reserve(triangles.size());
    std::vector<SpatialGrid::Item> boxes;
    for (const GTriangle& triangle : triangles) {
        const Vector2 a = triangle.getPointA();
        const Vector2 b = triangle.getPointB();
        const Vector2 c = triangle.getPointC();
        // A rejected triangle still takes up a slot, or the indices of all later ones would shift
        // away from the link table.
        if (std::optional<GCell>& cell = cellList.emplace_back(addFace(a, b, c))) {
            cell->triangleId = getNumCells() - 1;
            boxes.push_back({{cell->rminx, cell->rminy}, {cell->rmaxx, cell->rmaxy}});
        } else {
            // Keeps the grid's item numbers equal to the slot numbers; `findCell` passes over the
            // empty slot.
            boxes.push_back({a, a});
        }
    }
    cellGrid_ = SpatialGrid::ofBoxes(boxes);

    constrainLines = std::move(lines);
    std::vector<SpatialGrid::Item> segments;
    for (const GLine2D& line : constrainLines) {
        segments.push_back({line.getPointA(), line.getPointB()});
    }
    // The grid must know the tolerance, since a line counts as hit when a segment merely comes
    // near it.
    lineGrid_ = SpatialGrid::ofSegments(segments, PUtils::toleranceReach);
}

std::optional<GCell> GNavMesh::addFace(Vector2 a, Vector2 b, Vector2 c) {
    if (a == b || b == c || c == a) {
        Log::info("Warning, Face winding incorrect");
        return std::nullopt;
    }
    return addCell(a, b, c);
}

GCell GNavMesh::addCell(Vector2 a, Vector2 b, Vector2 c) {
    GCell cell;
    cell.initialize(a, b, c);
    return cell;
}

void GNavMesh::linkCells() {
    for (std::optional<GCell>& cell : cellList) {
        for (std::optional<GCell>& other : cellList) {
            if (cell && other && &cell != &other) {
                cell->checkAndLink(*other, std::numeric_limits<float>::denorm_min());
            }
        }
    }
    labelIslands();
}

/// Union-find. A link counts in both directions, so the labels hold even for a file whose links are not mutual.
void GNavMesh::labelIslands() {
    islandOf_.resize(cellList.size());
    std::iota(islandOf_.begin(), islandOf_.end(), 0);
    const auto rootOf = [this](int slot) {
        while (islandOf_[slot] != slot) {
            // Points the slot at its grandparent, which shortens the chain for later calls: 5 to 3
            // to 1 becomes 5 to 1.
            islandOf_[slot] = islandOf_[islandOf_[slot]];
            slot = islandOf_[slot];
        }
        return slot;
    };
    for (const std::optional<GCell>& cell : cellList) {
        for (int side = 0; cell && side < 3; ++side) {
            if (const GCell* neighbour = cell->links[side]) {
                const int root = rootOf(neighbour->triangleId);
                islandOf_[rootOf(cell->triangleId)] = root;
            }
        }
    }
    // Flattens the trees, so that equal labels mean the same island. With cells 0 and 1 linked and
    // 2 alone, the labels are 1, 1, 2.
    for (int slot = 0; slot < getNumCells(); ++slot) {
        islandOf_[slot] = rootOf(slot);
    }
}

GCell* GNavMesh::findCell(Vector2 p) {
    // Without `as_const` this overload would call itself forever.
    return const_cast<GCell*>(std::as_const(*this).findCell(p));
}

const GCell* GNavMesh::findCell(Vector2 p) const {
    for (const int slot : cellGrid_.at(p)) {
        // The grid knows only bounding boxes, which overlap between neighbours, so the cell itself
        // decides.
        if (const std::optional<GCell>& cell = cellList[slot]; cell && cell->contains(p)) {
            return &*cell;
        }
    }
    return nullptr;
}

GCell* GNavMesh::getCell(int index) {
    std::optional<GCell>& cell = cellList[checkedIndex(index, cellList.size())];
    return cell ? &*cell : nullptr;
}

bool GNavMesh::intersectContrains2(Vector2 start, Vector2 end) const {
    // Most lines nearby lie wholly to one side, beyond the tolerance, and two cross products tell so.
    const float reach = PUtils::toleranceReach * distance(start, end);
    return lineGrid_.anyAlong(start, end, [&](const SpatialGrid::Item& line) {
        const auto [a, b] = line;
        const float leftOfA = PUtils::cross(start, end, a);
        const float leftOfB = PUtils::cross(start, end, b);
        // Positive only if both ends lie on the same side, and then the smaller offset: 3 and 5
        // give 3, as do -3 and -5, while -2 and 4 give -2. The offsets are distances times the
        // segment's length, which is why `reach` is scaled by it too.
        const float clearance = std::max(std::min(leftOfA, leftOfB), -std::max(leftOfA, leftOfB));
        // Negated so that a NaN goes on to the full test instead of passing as clear.
        return !(clearance > reach) && PUtils::hasFocusInServer(start, end, a, b);
    });
}

bool GNavMesh::intersectContrains2(float ax, float ay, float bx, float by) const {
    return std::ranges::any_of(constrainLines, [&](const GLine2D& line) {
        const Vector2 c = line.getPointA();
        const Vector2 d = line.getPointB();
        return PUtils::hasFocus(ax, ay, bx, by, c.x, c.y, d.x, d.y);
    });
}

Vector2 GNavMesh::intersectContrains(Vector2 start, Vector2 end) const {
    const GLine2D segment(start, end);
    for (const GLine2D& line : constrainLines) {
        Vector2 crossing;
        if (line.intersect(segment, crossing) == LineIntersect::SegmentsIntersect) {
            return crossing;
        }
    }
    return {};
}

}  // namespace hollin
