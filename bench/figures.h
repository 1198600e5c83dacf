#pragma once

#include <string>

#include "base/callback.h"

// Speed is shown as a ratio to a baseline that is measured in the same run, so that figures mean the same on any
// machine. Each benchmark runs in a process of its own, set up like a test's.

namespace hollin {

struct Goal {
    static Goal atMost(double limit) { return {limit, true}; }
    static Goal atLeast(double limit) { return {limit, false}; }

    double limit;
    bool isUpperLimit;
};

/// Adds a row to the table of figures.
void report(const std::string& figure, double measured, Goal goal);

/// The wall-clock seconds that one call takes: the best of several repetitions.
double secondsPerCall(const Action& work);

/// How often the calling thread calls `operator new` during `work`.
long allocationsOf(const Action& work);

/// Registers a benchmark: `const Benchmark frames("frame", measureFrames);`
struct Benchmark {
    Benchmark(std::string name, void (*measure)());
};

}  // namespace hollin
