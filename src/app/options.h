#pragma once

#include <optional>
#include <string>

#include "engine/host/application.h"

namespace hollin {

/// What the command line asks for.
struct Options {
    ApplicationFacts facts;
    std::optional<int> frameLimit;
    std::optional<double> step;
    std::string screenshotPath;
    std::string javaClassPath;
    std::string help;  ///< When it is not empty, showing it is all that was asked.
};

/// Throws an ArgumentError of one clear line.
Options parseOptions(int argumentCount, const char* const* arguments);

/// For "windows", "android" or "ios".
RuntimePlatform platformNamed(const std::string& name);

}  // namespace hollin
