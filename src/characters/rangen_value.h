#pragma once

namespace hollin {

enum class RangenType {
    OuterCircle,
    OuterCircle_InnerCube,
    OuterCircle_InnerSector,
    OuterCircle_InnerCircle,
    InnerCube
};

/// The shape of an area, such as the reach of a skill.
struct RangenValue {
    RangenType type = RangenType::OuterCircle;
    float length = 0;
    float width = 0;
    float outerRadius = 0;
    float innerRadius = 0;
    float angle = 0;
};

}  // namespace hollin
