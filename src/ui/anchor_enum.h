#pragma once

namespace hollin {

/// The presets of `LuaHelper::SetAchorPos`.
enum class AnchorEnum {
    TopLeft = 1,
    TopCenter,
    TopRight,
    MiddleLeft,
    Center,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    FullScreen,
    LowerHalf,
};

}  // namespace hollin
