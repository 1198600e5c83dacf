#include "engine/anim/ease.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/maths.h"

namespace hollin {
namespace {

/// The "in" form of a family; the other two are made from it.
using Shape = float (*)(float t, const Easing& easing);

float elastic(float t, const Easing& easing) {
    const float usualPeriod = easing.ease == Ease::InOutElastic ? 0.45f : 0.3f;
    const float period = easing.period > 0 ? easing.period : usualPeriod;
    const float amplitude = std::max(1.0f, easing.overshoot);
    const float phase = (t - 1) * 2 * pi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float back(float t, const Easing& easing) {
    // Each half of the in-out form covers half the way, and is made to overshoot as far as the other forms.
    const float overshoot = easing.overshoot * (easing.ease == Ease::InOutBack ? 1.525f : 1);
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Four parabolas, each a quarter as high as the one after it.
float bounce(float t, const Easing&) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

constexpr Shape families[] = {
    [](float t, const Easing&) { return 1 - std::cos(t * pi / 2); },
    [](float t, const Easing&) { return t * t; },
    [](float t, const Easing&) { return t * t * t; },
    [](float t, const Easing&) { return t * t * t * t; },
    [](float t, const Easing&) { return t * t * t * t * t; },
    [](float t, const Easing&) { return std::exp2(10 * (t - 1)); },
    [](float t, const Easing&) { return 1 - std::sqrt(1 - t * t); },
    elastic,
    back,
    bounce,
};

}  // namespace

Ease easeOf(int number) {
    if (number < 0 || number > static_cast<int>(Ease::InOutBounce)) {
        throw ArgumentError(concat("there is no ease number ", number));
    }
    return static_cast<Ease>(number);
}

float Easing::at(float t) const {
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return clamp01(t);
    }
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    const Shape in = families[checkedIndex(index, 3 * std::size(families)) / 3];
    switch (index % 3) {
        case 0:
            return in(t, *this);
        case 1:
            return 1 - in(1 - t, *this);
        default:
            return t < 0.5f ? in(2 * t, *this) / 2 : 1 - in(2 - 2 * t, *this) / 2;
    }
}

}  // namespace hollin
