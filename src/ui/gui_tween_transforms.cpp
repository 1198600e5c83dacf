#include "ui/gui_tween_transforms.h"

namespace hollin {

Handle<GUITweenPosition> GUITweenPosition::BeginInSpace(SceneObject& object, float duration, Vector3 target,
                                                        bool worldSpace) {
    const Handle<GUITweenPosition> tween = restartOn<GUITweenPosition>(object, duration);
    if (tween) {
        tween->worldSpace = worldSpace;
    }
    return aim(tween, target);
}

void GUITweenPosition::setValue(Vector3 position) {
    if (worldSpace) {
        transform().setPosition(position);
    } else {
        transform().setLocalPosition(position);
    }
}

Handle<GUITweenRotation> GUITweenRotation::Begin(SceneObject& object, float duration, Quaternion target) {
    return GUITweenOf::Begin(object, duration, target.eulerAngles());
}

void GUITweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp) {
        setRotation(slerp(Quaternion::euler(from), Quaternion::euler(to), factor));
    } else {
        setValue(lerp(from, to, factor));
    }
}

}  // namespace hollin
