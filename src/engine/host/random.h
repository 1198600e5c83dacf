#pragma once

#include <string>

namespace hollin {

/// Random numbers for play, not for secrets. Any thread may draw them.
class Random {
public:
    /// Makes the numbers that follow repeatable.
    static void seed(int value);

    /// From 0 to 1.
    static float value();

    /// From `low` up to but not including `high`; `low` when the two are equal.
    static int range(int low, int high);
    static float range(float low, float high);
};

/// A random GUID: 36 lower-case characters with hyphens. The seed of `Random` has no effect on it.
std::string newGuid();

}  // namespace hollin
