#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/scene/component.h"

namespace hollin {

/// Beside a model's animator: hands the events of its clips on to the scripts. A clip event names one of these methods.
class ReceiveAnimaEvent final : public Component, public AnimationEventReceiver {
public:
    void MoveSoundFromAni() const;
    void MoveSoundFromAni2() const;
    void MonsterDead() const { DeadEvent(); }
    void DeadEvent() const;
    void AnimEffect(const std::string& effect) const;

    bool onAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace hollin
