/*
 * Samples keyed tracks at a moment of a clip and finds the events that a stretch of playing time
 * meets. Callers count played seconds, which may run past the clip's length: timeAfter folds them
 * into the clip for TransformTrack::apply, while eventsBetween works on the unfolded count. Copies
 * share one constant track list.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/transform.h"

namespace hollin {
namespace {

template <class Value>
Value valueAt(const std::vector<TransformTrack::Key<Value>>& keys, float time) {
    // The first key strictly later than `time`. Of several keys at the same time the last one
    // counts, and the two keys used below never have equal times. `keys` must not be empty, which
    // apply checks.
    const auto next = std::ranges::upper_bound(keys, time, {}, &TransformTrack::Key<Value>::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const auto previous = std::prev(next);
    const float progress = inverseLerp(previous->time, next->time, time);
    if constexpr (std::is_same_v<Value, Quaternion>) {
        return slerp(previous->value, next->value, progress);
    } else {
        return lerp(previous->value, next->value, progress);
    }
}

}  // namespace

void TransformTrack::apply(Transform& target, float time) const {
    if (!position.empty()) {
        target.setLocalPosition(valueAt(position, time));
    }
    if (!rotation.empty()) {
        target.setLocalRotation(valueAt(rotation, time));
    }
    if (!scale.empty()) {
        target.setLocalScale(valueAt(scale, time));
    }
}

AnimationClip::AnimationClip(float length, bool isLooping, std::vector<TransformTrack> tracks)
    : length_(length),
      isLooping_(isLooping),
      tracks_(std::make_shared<std::vector<TransformTrack>>(std::move(tracks))) {
    if (!std::isfinite(length) || length <= 0) {
        throw ArgumentError(concat("a clip cannot be ", length, " seconds long"));
    }
}

std::shared_ptr<AnimationClip> AnimationClip::copy() const {
    const auto copy = std::make_shared<AnimationClip>(length_, isLooping_, std::vector<TransformTrack>());
    copy->setName(name());
    copy->tracks_ = tracks_;
    copy->events_ = events_;
    return copy;
}

void AnimationClip::addEvent(AnimationEvent event) {
    // Negated as a whole so that a NaN time is refused too. Both 0 and the length itself are
    // accepted.
    if (!(event.time >= 0 && event.time <= length_)) {
        throw ArgumentError(concat("a clip of ", length_, " seconds has no moment ", event.time));
    }
    events_.push_back(std::move(event));
}

float AnimationClip::timeAfter(double played) const {
    return static_cast<float>(isLooping_ ? std::fmod(played, length_) : std::min<double>(played, length_));
}

std::vector<AnimationEvent> AnimationClip::eventsBetween(double from, double to) const {
    const auto nextTimeOf = [&](const AnimationEvent& event) {
        // Whole laps that bring the event to `from` or later. In a loop of 2 seconds, an event at
        // 0.5 with `from` at 3 needs ceil(2.5 / 2) = 2 laps, so it is next met at 4.5.
        const double laps = isLooping_ ? std::max(std::ceil((from - event.time) / length_), 0.0) : 0;
        return event.time + laps * length_;
    };
    std::vector<AnimationEvent> met;
    for (const AnimationEvent& event : events_) {
        // An event exactly at `to` is left to the call that begins there, so adjoining stretches
        // do not repeat it.
        if (const double time = nextTimeOf(event); time >= from && time < to) {
            met.push_back(event);
        }
    }
    std::ranges::stable_sort(met, {}, nextTimeOf);
    return met;
}

}  // namespace hollin
