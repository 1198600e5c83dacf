/*
 * Checks the plane geometry and the heap with small shapes whose answers can be worked out by
 * hand. Segment, line and polygon checks concentrate on touching, overlapping and nearly meeting
 * shapes, because the functions differ just there. The wall check looks at both the returned code
 * and the corrected target. The heap checks compare the stored order as well as the order of
 * removal, since an inner removal can leave a heap that looks right only at its root.
 */
#include "support/helpers.h"
#include "world/geometry/g_polygon_ex.h"
#include "world/geometry/poly_util.h"
#include "world/navigation/g_heap.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

TEST(WalkGeometry, SegmentTestsDifferInWhatCountsAsTouching) {
    // The last three columns are the answers of three kinds of test: one that allows a small gap,
    // one that needs contact, and one that needs a real crossing inside both segments. At x = 0.5
    // the diagonal is at 0.5, so an end at 0.45 is within the tolerance and one at 0.35 is not.
    // The last row is only 0.01 apart but still fails, because the bounding boxes do not overlap.
    const struct {
        const char* what;
        Vector2 a, b, c, d;
        bool tolerant, exact, proper;
    } cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, true},
        {"shared end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, true, false},
        {"overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, true, false},
        {"ends just short", {0.5f, 0.45f}, {0.5f, -1}, {0, 0}, {1, 1}, true, false, false},
        {"ends well short", {0.5f, 0.35f}, {0.5f, -1}, {0, 0}, {1, 1}, false, false, false},
        {"close, but the boxes are apart", {0.5f, -0.01f}, {0.5f, -1}, {0, 0}, {1, 0}, false, false, false},
    };
    for (const auto& [what, a, b, c, d, tolerant, exact, proper] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(PUtils::hasFocusInServer(a, b, c, d), tolerant);
        // Swapping the segments and turning both round must not change the answer.
        EXPECT_EQ(PUtils::hasFocusInServer(d, c, b, a), tolerant);
        EXPECT_EQ(PUtils::hasFocus(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y), exact);
        EXPECT_EQ(PolyUtil::hasFocus(a, b, c, d), proper);
        EXPECT_EQ(GMapData::SegmentsCross(a, b, c, d), proper);
        // segcross gives the crossing point, or a zero vector for none. The one row with a real
        // crossing meets at (1, 1), so a further row of that kind would need a point of its own.
        EXPECT_EQ(PUtils::segcross(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y), (proper ? Vector2{1, 1} : Vector2()));
    }
}

TEST(WalkGeometry, LinesSayWhereTheyMeet) {
    // A point no case can produce. It shows that intersect leaves its output alone when the lines
    // have no single meeting point.
    const Vector2 untouched{9, 9};
    const struct {
        GLine2D other;
        LineIntersect meeting;
        Vector2 point;
    } cases[] = {
        {{{1, -1}, {1, 1}}, LineIntersect::SegmentsIntersect, {1, 0}},
        {{{3, -1}, {3, 1}}, LineIntersect::ABisectsB, {3, 0}},
        {{{1, 1}, {1, 2}}, LineIntersect::BBisectsA, {1, 0}},
        {{{3, 1}, {3, 2}}, LineIntersect::LinesIntersect, {3, 0}},
        {{{0, 1}, {2, 1}}, LineIntersect::Parallel, untouched},
        {{{3, 0}, {4, 0}}, LineIntersect::CoLinear, untouched},
    };
    // The line runs from x = 0 to 2. A meeting at x = 3 is therefore outside it, and one at (1, 0)
    // is outside a segment that starts at y = 1; these two facts choose among the first four
    // results.
    GLine2D line({0, 0}, {2, 0});
    for (const auto& c : cases) {
        Vector2 point = untouched;
        EXPECT_EQ(line.intersect(c.other, point), c.meeting) << c.other.ToString();
        EXPECT_EQ(point, c.point) << c.other.ToString();
    }
    EXPECT_EQ(line.getSide({1, -1}, 0.1f), PointSide::Right);
    // Moving B to the other side of A reverses the direction, so the same point changes sides.
    // With B only 1e-6 from A there is no usable direction, and the answer is OnLine although the
    // point is a full unit below.
    line.setPointB({-2, 0});
    EXPECT_EQ(line.getSide({1, -1}, 0.1f), PointSide::Left);
    line.setPointB({1e-6f, 0});
    EXPECT_EQ(line.getSide({1, -1}, 0.1f), PointSide::OnLine);
}

TEST(WalkGeometry, PolygonsHoldTheirLowerEdgesOnly) {
    // An L whose notch is the square from (2, 2) to (4, 4). Points on its left and bottom edges
    // count as inside, those on right and top edges as outside, so shapes laid side by side do not
    // both claim a shared edge. (1, 2) is level with two corners, where counting edge crossings
    // easily goes wrong.
    const GPolygonEx corner({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    for (const Vector2 inside : {Vector2{1, 1}, {0, 1}, {1, 0}, {1, 2}, {3, 1}}) {
        EXPECT_TRUE(corner.inPolygon(inside)) << toText(inside);
    }
    for (const Vector2 outside : {Vector2{4, 1}, {1, 4}, {3, 2}, {3, 3}, {-1, 1}}) {
        EXPECT_FALSE(corner.inPolygon(outside)) << toText(outside);
    }
    EXPECT_TRUE(corner.inPolygon(GLine2D({-0.4f, 1}, {4.4f, 1})));
    EXPECT_TRUE(corner.intersects(Rect{3, 1, 5, 5}));
    // A rectangle that encloses the whole polygon does not count as intersecting it.
    EXPECT_FALSE(corner.intersects(Rect{-1, -1, 9, 9}));
    EXPECT_TRUE(corner.checkValid(0));
    EXPECT_FALSE(corner.checkValid(3));
    // These four corners make a bow tie whose sides cross at (1, 1).
    EXPECT_FALSE(GPolygonEx({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).checkValid(0));
    EXPECT_FALSE(GPolygonEx(std::vector<Vector2>()).inPolygon(0, 0));
}

TEST(WalkGeometry, AMoverTooNearAWallSlidesAndIsPushedBack) {
    Vector3 target;
    // The diagonal step would pass through the wall at z = 1. The target is moved to z = 0, one
    // unit in front of it, and slid to x = 2. A step straight at the wall has no sideways part to
    // slide along: it gives -1 and its own goal. A step parallel to the wall gives 0.
    EXPECT_EQ(PUtils::S_WallRebound({0, 0, 0.75f}, {1, 0, 1.75f}, {-5, 0, 1}, {5, 0, 1}, 1, 2, target), 1);
    EXPECT_EQ(target, (Vector3{2, 0, 0}));
    EXPECT_EQ(PUtils::S_WallRebound({0, 0, 0}, {0, 0, 0.5f}, {-5, 0, 1}, {5, 0, 1}, 2, 2, target), -1);
    EXPECT_EQ(target, (Vector3{0, 0, 0.5f}));
    EXPECT_EQ(PUtils::S_WallRebound({0, 0, 0}, {1, 0, 0}, {-5, 0, 1}, {5, 0, 1}, 2, 2, target), 0);
}

template <class Heap>
std::vector<int> drain(Heap& heap) {
    // Empties the heap by taking its root each time, so the result is the heap's full order of
    // removal.
    std::vector<int> elements;
    while (heap.count() > 0) {
        elements.push_back(heap.removeAt(0));
    }
    return elements;
}

TEST(GHeap, KeepsItsOrderThroughSortsAndInnerRemovals) {
    // The list is already a valid min heap. Removing 11 puts the last element, 4, in its place
    // below 10, and 4 then has to move up; a removal that only sifts down would leave it under a
    // larger parent.
    GMinHeap<int> least(std::vector{1, 10, 2, 11, 12, 3, 4});
    EXPECT_FALSE(least.remove(7));
    EXPECT_TRUE(least.remove(11));
    EXPECT_THAT(std::vector(least.begin(), least.end()), ElementsAre(1, 4, 2, 10, 12, 3));
    least.append(0);
    EXPECT_THAT(drain(least), ElementsAre(0, 1, 2, 3, 4, 10, 12));
    EXPECT_THROW(least.deleteMin(), IndexError);

    GMaxHeap<int> most;
    for (const int element : {5, 3, 8, 1}) {
        most.add(element);
    }
    // Sorting puts the smallest element in front, which is no max heap, yet removal must still
    // begin with 8.
    most.sort();
    EXPECT_EQ(most[0], 1);
    EXPECT_THAT(drain(most), ElementsAre(8, 5, 3, 1));
}

}  // namespace
}  // namespace hollin
