#pragma once

#include <string_view>

#include "base/color.h"

namespace hollin::KX_Util {

class C_Extend_string0 {
public:
    /// Reads "RRGGBB" or "RRGGBBAA"; `color` is ignored. Each pair is divided by 256, so "FF" stays just below 1.
    /// Throws a FormatError for other characters and an IndexError for an incomplete pair.
    static Color S_SetColor(Color color, std::string_view colorText);
};

}  // namespace hollin::KX_Util
