/*
 * Checks the small value types and the containers: rotations and matrices, colours, the ordered
 * map, and events. Each test compares results with values worked out by hand.
 */
#include "base/color.h"
#include "base/event.h"
#include "base/matrix.h"
#include "base/ordered_map.h"
#include "support/helpers.h"

namespace hollin {
namespace {

TEST(Rotations, ApplyZThenXThenYAndReadBackInRange) {
    // x turns to y under z, y to z under x, and z to x under y.
    EXPECT_LT(distance(Quaternion::euler({90, 90, 90}) * Vector3::right(), Vector3::right()), 1e-5f);
    EXPECT_LT(distance(Quaternion::euler({90, 0, 0}) * Vector3::forward(), {0, -1, 0}), 1e-5f);

    // Angles come back between 0 and 360, so -10 becomes 350 and 370 becomes 10. At x = 90 the
    // turns about y and z share one axis: only 50 - 20 = 30 is left, and it is given to y.
    const std::pair<Vector3, Vector3> cases[] = {
        {{-10, 370, 30}, {350, 10, 30}},
        {{52, 0, 0}, {52, 0, 0}},
        {{90, 50, 20}, {90, 30, 0}},
    };
    for (const auto& [given, readBack] : cases) {
        EXPECT_LT(distance(Quaternion::euler(given).eulerAngles(), readBack), 1e-2f) << toText(given);
    }
    EXPECT_LT(distance(Quaternion::lookRotation({1, 0, 1}).eulerAngles(), {0, 45, 0}), 1e-3f);
    // A scale of 0 along y has no inverse, and the result then sends the point to the origin.
    EXPECT_EQ(Matrix4::compose({1, 2, 3}, {}, {1, 0, 1}).inverse().transformPoint({4, 5, 6}), Vector3());
}

TEST(Colors, ParseShortAndLongForms) {
    // Each short digit is doubled, and a missing alpha means opaque.
    EXPECT_EQ(Color32::from(*Color::parse("#1a3")), (Color32{0x11, 0xAA, 0x33, 0xFF}));
    EXPECT_EQ(Color32::from(*Color::parse("#01020380")), (Color32{1, 2, 3, 0x80}));
    EXPECT_EQ((Color{1, 0.92156863f, 0.015686275f}).toHexRgb(), "FFEB04");
    for (const char* text : {"#", "#12345", "#12345g", "123456"}) {
        EXPECT_FALSE(Color::parse(text)) << text;
    }
}

// Setting "z" again keeps its place, but "a" is removed and added anew, so it moves to the end.
// The copy must not notice that the original is cleared.
TEST(OrderedMap, KeepsTheOrderOfInsertionThroughChangesAndCopies) {
    OrderedMap<std::string, int> map = {{"z", 1}, {"a", 2}, {"m", 3}};
    map.set("z", 4);
    map.remove("a");
    map["a"] = 5;
    const OrderedMap<std::string, int> copy = map;
    map.clear();

    EXPECT_THAT(copy.keys(), ElementsAre("z", "m", "a"));
    EXPECT_THAT(copy.values(), ElementsAre(4, 3, 5));
    EXPECT_THROW(map.at("z"), KeyError);
}

TEST(Events, CallASnapshotAndFindBoundMethodsAgain) {
    struct Listener {
        void hear(int number) { heard.push_back(number); }

        std::vector<int> heard;
    } first, second;
    // Each call makes a new callback, so removal has to match by method and object.
    const auto bound = [](Listener& listener) { return Callback<void(int)>::bind<&Listener::hear>(&listener); };

    Event<int> event;
    event.add([&](int) { event.remove(bound(first)); });
    event.add(bound(first));
    event.add(bound(second));
    // The first listener removes the second during this call, yet the snapshot still calls it. It
    // misses only the next one.
    event(1);
    event(2);

    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_THAT(second.heard, ElementsAre(1, 2));
}

}  // namespace
}  // namespace hollin
