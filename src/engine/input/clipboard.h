#pragma once

#include <string>

namespace hollin {

/// The system's clipboard; without a window, one that only this process sees.
class Clipboard {
public:
    static std::string text();
    static void setText(const std::string& text);
};

}  // namespace hollin
