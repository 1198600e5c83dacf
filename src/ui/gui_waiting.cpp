/*
 * Collects the children and switches them off at creation, then lets updates toggle one of them
 * each time enough game time has gathered.
 */
#include "ui/gui_waiting.h"

#include <algorithm>
#include <cmath>

#include "engine/host/clock.h"

namespace hollin {

Vector2 GUIWaiting::calPosByCircleCenter(float centerX, float centerY, float radius, float degrees) {
    const float angle = degrees * degreesToRadians;
    return {centerX + std::cos(angle) * radius, centerY + std::sin(angle) * radius};
}

void GUIWaiting::onCreate() {
    for (const Handle<Transform>& dot : transform().children()) {
        mDotsGo.emplace_back(&dot->sceneObject());
        mDotsGo.back()->setActive(false);
    }
}

void GUIWaiting::onUpdate() {
    const int dots = std::min(mDotCount, static_cast<int>(mDotsGo.size()));
    mCurTimeS += Time::deltaTime();
    if (mCurTimeS < mAnimationSpeed || dots < 1) {
        return;
    }
    mCurTimeS = 0;
    // The index moves before it is used: with 16 dots the first one switched is 1, and 0 comes
    // last in the round.
    mCurDotIndex = (mCurDotIndex + 1) % dots;
    if (const Handle<SceneObject> dot = mDotsGo[mCurDotIndex]) {
        dot->setActive(!dot->activeSelf());
    }
}

}  // namespace hollin
