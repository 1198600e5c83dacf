/*
 * Evaluates a curve as one cubic piece between each two neighbouring keys. setKeys keeps the keys
 * sorted by time, which the binary search in evaluate depends on.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"

namespace hollin {

std::shared_ptr<AnimationCurve> AnimationCurve::linear(float startTime, float startValue, float endTime,
                                                       float endValue) {
    // With equal times the slope would divide by zero. The curve is then a step: startValue before
    // that time, endValue from it on.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return std::make_shared<AnimationCurve>(
        std::vector<Keyframe>{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

void AnimationCurve::setKeys(const std::vector<Keyframe>& keys) {
    // Checked before keys_ changes, so the old keys survive a throw.
    if (!std::ranges::all_of(keys, [](const Keyframe& key) { return std::isfinite(key.time); })) {
        throw ArgumentError("the time of a key must be finite");
    }
    keys_ = keys;
    std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin() || next == keys_.end()) {
        return next == keys_.begin() ? keys_.front().value : keys_.back().value;
    }
    const Keyframe& from = next[-1];
    if (std::isinf(from.outTangent) || std::isinf(next->inTangent)) {
        return from.value;
    }
    // The cubic that has the keys' values and slopes at its ends.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // Slopes are per unit of time but t covers the whole span, hence the scaling. For keys (0, 0)
    // and (2, 4) with slopes of 2, rise, out and in are all 4, and time 1 gives 0.5 * 4 = 2.
    const float out = from.outTangent * span;
    const float in = next->inTangent * span;
    return from.value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

}  // namespace hollin
