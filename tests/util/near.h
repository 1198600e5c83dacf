/*
 * Provides a matcher that accepts a vector less than 0.001 away from (x, y, z) and prints the
 * actual vector on failure; the casts let tests pass integers and doubles.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/vectors.h"

namespace hollin {

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << toText(arg);
    return distance(arg, Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 1e-3f;
}

}  // namespace hollin
