#pragma once

#include <string>
#include <vector>

#include "base/quaternion.h"
#include "engine/scene/object.h"

namespace hollin {

class Transform;

/// A call that a clip makes, at one of its moments, to the components beside its animator.
struct AnimationEvent {
    float time = 0;  ///< In seconds.
    std::string functionName;
    std::string stringParameter;
};

/// A component that clip events can call.
class AnimationEventReceiver {
public:
    /// Says whether it has the function that the event names.
    virtual bool onAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// How one object moves. Keys are in the order of their times, and are joined by straight lines and even turns. What
/// has no keys is left alone.
struct TransformTrack {
    template <class Value>
    struct Key {
        float time = 0;
        Value value;
    };

    void apply(Transform& target, float time) const;

    std::string path;  ///< From the animator's object.
    std::vector<Key<Vector3>> position;
    std::vector<Key<Quaternion>> rotation;
    std::vector<Key<Vector3>> scale;
};

class AnimationClip final : public Asset {
public:
    /// Throws an ArgumentError for a length, in seconds, that is not positive and finite.
    AnimationClip(float length, bool isLooping, std::vector<TransformTrack> tracks);

    /// The copy has its own events.
    std::shared_ptr<AnimationClip> copy() const;

    float length() const { return length_; }
    bool isLooping() const { return isLooping_; }
    const std::vector<TransformTrack>& tracks() const { return *tracks_; }

    const std::vector<AnimationEvent>& events() const { return events_; }
    /// Throws an ArgumentError for a time outside the clip.
    void addEvent(AnimationEvent event);

    /// Where in the clip it is after playing for that many seconds.
    float timeAfter(double played) const;
    /// The events that it meets from one played time up to another, in that order. None comes twice.
    std::vector<AnimationEvent> eventsBetween(double from, double to) const;

private:
    float length_;
    bool isLooping_;
    std::shared_ptr<const std::vector<TransformTrack>> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace hollin
