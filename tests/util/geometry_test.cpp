/*
 * Checks plane geometry, wall collisions and vector rounding against small cases with known
 * answers. The helpers work mainly on x and z with y as height; some keep the height they are
 * given, others return y as 0. Input without a direction, such as two equal points or a zero
 * normal, comes up repeatedly, because dividing by its zero length would give NaN where a plain
 * point is expected.
 */
#include "support/helpers.h"
#include "util/near.h"
#include "util/vector_edits.h"
#include "util/vector_geometry.h"

namespace hollin::KX_Util {
namespace {

using V = C_Vector3;

TEST(UtilGeometry, AnglesRunFromXTowardsZ) {
    // The last case expects 360 and not 0: z is negative, so the angle is taken as 360 minus the
    // arc cosine, and the cosine 1 - 5e-9 rounds to exactly 1 in single precision, which leaves
    // 360 - 0.
    const std::pair<Vector3, float> cases[] = {{{1, 0, 0}, 0},    {{0, 0, 1}, 90}, {{0, 0, -1}, 270},
                                               {{1, 0, -1}, 315}, {{}, 0},         {{1, 0, -0.0001f}, 360}};
    for (const auto& [direction, angle] : cases) {
        EXPECT_NEAR(V::S_向量的世界角度(direction), angle, 1e-3) << toText(direction);
    }
    // These cosines are among those where a single-precision arc cosine lands one step away.
    EXPECT_EQ(V::S_向量的世界角度({1, 0, 3}), 71.56504821777344f);
    // With two points the direction runs from the first to the second, here (1, 0, -3), so the
    // result is 360 - 71.565.
    EXPECT_EQ(V::S_向量的世界角度({2, 5, 5}, {3, 5, 2}), 288.4349365234375f);
    EXPECT_NEAR(V::S_UI方向({0, -1, 0}), 270, 1e-3);
    Vector3 square;
    EXPECT_NEAR(V::S_GetAngle({1, 0, 0}, {0, 0, -1}, false, square), 270, 1e-3);
    EXPECT_NEAR(V::S_GetAngle({1, 0, 0}, {0, 0, -1}, true, square), 90, 1e-3);
    // The radii along x and z differ (2 and 1), the points start on the x axis and turn towards z,
    // and the centre's height of 5 is kept.
    EXPECT_THAT(V::S_圆形_平面旋转({0, 5, 0}, 2, 1, 4),
                ElementsAre(IsAt(2, 5, 0), IsAt(0, 5, 1), IsAt(-2, 5, 0), IsAt(0, 5, -1)));
    EXPECT_THAT(V::S_扇形技能组({}, {0, 0, 2}, 90, 2), ElementsAre(IsAt(2, 0, 0), IsAt(0, 0, 2)));
    EXPECT_THROW(V::S_圆形_平面旋转({}, 1, 1, -1), IndexError);
}

TEST(UtilGeometry, PointsAlongAndBesideALineAreNeverNaN) {
    EXPECT_THAT(V::S_Get直线上的垂点({}, {4, 0, 0}, {1, 2, 3}), IsAt(1, 0, 0));
    EXPECT_THAT(V::S_Get直线上的垂点({4, 0, 0}, {4, 0, 0}, {1, 2, 3}), IsAt(4, 0, 0));
    // The result lies 2 from the first point, at right angles to the line and on the side of the
    // third point. When the third point is on the line itself, as in the next case, the negative z
    // side is taken.
    EXPECT_THAT(V::S_Get垂直点({0, 7, 0}, {4, 0, 0}, {1, 0, 9}, 2), IsAt(0, 7, 2));
    EXPECT_THAT(V::S_Get垂直点({0, 7, 0}, {4, 0, 0}, {1, 0, 0}, 2), IsAt(0, 7, -2));
    // The distance is measured from the first point: 2.5 of a length of 5 is halfway. A distance
    // beyond the target, such as 9, stops on the target.
    EXPECT_THAT(V::S_角色_距离点({}, {3, 0, 4}, 2.5f), IsAt(1.5, 0, 2));
    EXPECT_THAT(V::S_角色_距离点({}, {3, 0, 4}, 9), IsAt(3, 0, 4));
    EXPECT_THAT(V::S_角色_距离点({3, 0, 4}, {3, 0, 4}, 0), IsAt(3, 0, 4));
    EXPECT_THAT(V::S_角色_目标半径点({0, 1, 9}, {0, 1, 1}, 0, 2), IsAt(0, 1, 3));
}

TEST(UtilGeometry, SegmentsCrossAlsoAtTheirEndsAndWhenParallelToAnAxis) {
    const struct {
        Vector2 a, b, c, d;
        // 1 means the crossing lies on both segments, -1 that only the extended lines cross, and 0
        // that there is no single crossing because the lines are parallel or a segment has no
        // length.
        int code;
        Vector2 hit;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}},
        {{0, 0}, {1, 1}, {0, 4}, {4, 0}, -1, {2, 2}},
        {{0, 0}, {2, 2}, {2, 2}, {4, 0}, 1, {2, 2}},
        {{0.5f, 3.9f}, {10, 4.9f}, {6.3f, 1.7f}, {6.3f, 9}, 1, {6.3f, 4.5105f}},
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, 0, {}},
        {{1, 1}, {1, 1}, {0, 0}, {2, 2}, 0, {}},
    };
    const auto ground = [](Vector2 point) { return Vector3{point.x, 3, point.y}; };
    for (const auto& c : cases) {
        // Starts away from zero so that the cases with code 0 prove that the result is
        // overwritten.
        Vector3 hit = Vector3::one();
        EXPECT_EQ(V::S_GetIntersection(ground(c.a), ground(c.b), ground(c.c), ground(c.d), hit), c.code);
        EXPECT_THAT(hit, IsAt(c.hit.x, 0, c.hit.y));
    }
}

TEST(UtilGeometry, WallsPushSlideAndMirror) {
    const Vector3 normal = {0, 0, 1};
    // The point is 0.2 from the wall and needs 0.5, so it is pushed 0.3 along the normal. If the
    // last argument exceeds that push, a slide along the wall fills it up: with 0.5 the slide is
    // sqrt(0.25 - 0.09) = 0.4, directed back towards the second argument.
    EXPECT_THAT(V::S_GetWallReboundOffect({1, 0, 0.2f}, {}, normal, 0.5f, 0.1f), IsAt(0, 0, 0.3));
    EXPECT_THAT(V::S_GetWallReboundOffect({1, 0, 0.2f}, {}, normal, 0.5f, 0.5f), IsAt(-0.4, 0, 0.3));
    EXPECT_THAT(V::S_GetWallReboundOffect({-1, 0, 0.2f}, {}, normal, 0.5f, 0.5f), IsAt(0.4, 0, 0.3));
    EXPECT_THAT(V::S_GetWallReboundOffect({0, 0, 0.5f}, {}, normal, 0.5f, 1), IsAt(0, 0, 0));
    EXPECT_THAT(V::S_GetWallReboundOffect({}, {}, {}, 0.5f, 1), IsAt(0, 0, 0));

    Vector3 end;
    // The path crosses the wall at (1, 0, 0). The end is 1.5 off the wall, at an x between the
    // start's 0 and the crossing's 1. In the second case the path stops short of the wall, so the
    // code is -1 and the end is the path's own target.
    EXPECT_EQ(V::S_WallRebound({0, 0, 1}, {2, 0, -1}, {-5, 0, 0}, {5, 0, 0}, 1.5f, 0.25f, end), 1);
    EXPECT_THAT(end, IsAt(0.25, 0, 1.5));
    EXPECT_EQ(V::S_WallRebound({0, 0, 2}, {1, 0, 1}, {-5, 0, 0}, {5, 0, 0}, 1.5f, 0.25f, end), -1);
    EXPECT_THAT(end, IsAt(1, 0, 1));
    // The normal has length 2 and must be normalised first; used as it is, the mirrored z would be
    // 28.
    EXPECT_THAT(V::S_Rebound({3, 0, -4}, {0, 0, 2}), IsAt(3, 0, 4));
}

TEST(UtilGeometry, VectorsRoundAndNarrowIntoArrays) {
    using Convert = C_Vector3_Extend;
    // 0.125 is exactly halfway between two hundredths and goes to the even one, 0.12.
    EXPECT_THAT(Convert::S_ToArray(Vector3{0.125f, 0.135f, -1.2345678f}).snapshot(), ElementsAre(0.12f, 0.14f, -1.23f));
    // Values are scaled, cut towards zero and narrowed: 3 * 100 = 300 wraps to 300 - 256 = 44 in a
    // byte, and -0.9 becomes 0.
    EXPECT_THAT(Convert::S_ToArray({1.5f, 3, -0.009f}, std::uint8_t{100}).snapshot(), ElementsAre(150, 44, 0));
    // 12.5 and -1.7 are cut to 12 and -1, so converting back gives 1.2 and -0.1 and not the
    // original values.
    const Array<std::int16_t> shorts = Convert::S_ToArray({1.25f, -0.17f, 2}, std::int16_t{10});
    EXPECT_THAT(Convert::S_ToVector3(shorts, 10), IsAt(1.2, -0.1, 2));
    EXPECT_THAT(Convert::S_ToVector3(Array<float>{1, 2}), IsAt(0, 0, 0));

    Vector3 point;
    EXPECT_EQ(C_Vector3_44::S_SmallDistanceFix(0.001f, point), 0.001f);
    EXPECT_EQ(point, Vector3());
    // A distance below the minimum is raised to 0.001 and the point is moved by as much in the
    // plane, in a direction the test leaves open.
    EXPECT_EQ(C_Vector3_44::S_SmallDistanceFix(0, point), 0.001f);
    EXPECT_NEAR(length(point.xz()), 0.001, 1e-6);
}

}  // namespace
}  // namespace hollin::KX_Util
