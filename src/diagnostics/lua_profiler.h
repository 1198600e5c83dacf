#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace hollin {

/// The client's side of the script profile: the real time spent in sections that the scripts mark. Sections nest.
class LuaProfiler {
public:
    static void BeginSample(std::string name);

    /// Ends the innermost open section; without one it does nothing.
    static void EndSample();

    /// Seconds per name, in the order of first ending.
    static Map<std::string, double> totals() { return totals_; }

    static void Clear();

private:
    struct OpenSection {
        std::string name;
        double start;
    };

    static inline std::vector<OpenSection> open_;
    static inline Map<std::string, double> totals_;
};

}  // namespace hollin
