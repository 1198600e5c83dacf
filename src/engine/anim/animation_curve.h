#pragma once

#include <memory>
#include <vector>

#include "base/any_object.h"

namespace hollin {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< The slopes on either side. An infinite one holds the earlier value until the next key.
    float outTangent = 0;
};

/// A smooth function through its keys, level before the first and after the last.
class AnimationCurve final : public AnyObject {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(const std::vector<Keyframe>& keys) { setKeys(keys); }

    static std::shared_ptr<AnimationCurve> linear(float startTime, float startValue, float endTime, float endValue);

    /// In the order of their times. A key whose time is not finite is an ArgumentError.
    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(const std::vector<Keyframe>& keys);

    /// 0 without keys.
    float evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace hollin
