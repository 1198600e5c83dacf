#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hollin {

class Sprite;

/// A waiting indicator: switches its children on one by one, and in the next round off.
class GUIWaiting final : public Component {
public:
    std::shared_ptr<Sprite> mDotSprite;
    int mDotCount = 16;  ///< Held to the number of children.
    float mRadius = 100;
    float mAnimationSpeed = 0.1f;  ///< Seconds of game time per dot.

    static Vector2 calPosByCircleCenter(float centerX, float centerY, float radius, float degrees);

private:
    void onCreate() override;
    void onUpdate() override;

    std::vector<Handle<SceneObject>> mDotsGo;
    int mCurDotIndex = 0;
    float mCurTimeS = 0;
};

}  // namespace hollin
