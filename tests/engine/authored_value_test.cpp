/*
 * Reads numbers from a JSON text into floats and checks both sides of the float range, with the
 * error naming file and place.
 */
#include <limits>

#include "base/format.h"
#include "engine/assets/authored_value.h"
#include "support/helpers.h"

namespace hollin {
namespace {

TEST(AuthoredValue, RefusesNumbersThatAFloatCannotHoldAndSaysWhere) {
    constexpr float largest = std::numeric_limits<float>::max();
    // The largest float printed with eight digits lies a little above it, and still rounds to it.
    const struct {
        const char* number;
        float read;
    } held[] = {{"3.4028235e38", largest}, {"-3.4028235e38", -largest}, {"1e-50", 0}, {"16777217", 16777216}};
    // Too small a number becomes 0, and 16777217, which is 2^24 + 1, rounds to its even neighbour;
    // neither is an error.
    for (const auto& c : held) {
        const AuthoredFile file("map.json", concat(R"({"point": [)", c.number, ", 1]}"));
        float point[2];
        file.root()["point"].readNumbers(point);
        EXPECT_EQ(point[0], c.read) << c.number;
    }
    // The bad number stands second, so the error has to say [1]. 3.4028236e38 already lies too far
    // above the largest float to round to it.
    for (const char* number : {"1e39", "-1e39", "3.4028236e38", "1e300"}) {
        const AuthoredFile file("map.json", concat(R"({"point": [1, )", number, "]}"));
        float point[2];
        EXPECT_EQ(errorOf([&] { file.root()["point"].readNumbers(point); }),
                  "map.json: /point[1] is not a number within the range of a float")
            << number;
    }
}

}  // namespace
}  // namespace hollin
