#pragma once

#include <span>
#include <string_view>

#include "base/color.h"
#include "base/vectors.h"

namespace hollin::KX_Util {

/// A debugging aid: marks points in the scene with coloured boxes, named "<name>_<index>".
class C_Vector3_Test {
public:
    static void S_ModelArray(Color color, std::span<const Vector3> ponitArray);
    static void S_ModelArray(Color color, std::string_view name, std::span<const Vector3> ponitArray);
};

}  // namespace hollin::KX_Util
