#pragma once

namespace hollin {

/// The numbers are those that scripts pass. `Unset` stands for the default, `OutQuad`.
// clang-format off
enum class Ease {
    Unset = 0, Linear = 1,
    InSine = 2, OutSine, InOutSine,
    InQuad = 5, OutQuad, InOutQuad,
    InCubic = 8, OutCubic, InOutCubic,
    InQuart = 11, OutQuart, InOutQuart,
    InQuint = 14, OutQuint, InOutQuint,
    InExpo = 17, OutExpo, InOutExpo,
    InCirc = 20, OutCirc, InOutCirc,
    InElastic = 23, OutElastic, InOutElastic,
    InBack = 26, OutBack, InOutBack,
    InBounce = 29, OutBounce, InOutBounce,
};
// clang-format on

/// Throws an ArgumentError when no ease has that number.
Ease easeOf(int number);

struct Easing {
    static constexpr float usualOvershoot = 1.70158f;

    Ease ease = Ease::OutQuad;
    float overshoot = usualOvershoot;  ///< Of the back eases; for the elastic ones, the amplitude.
    float period = 0;                  ///< Of the elastic eases, as a share of the duration; 0 for the usual one.

    /// Exactly 0 at 0 and 1 at 1.
    float at(float t) const;
};

}  // namespace hollin
