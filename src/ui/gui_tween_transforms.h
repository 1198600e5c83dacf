#pragma once

#include "ui/gui_tweener.h"

namespace hollin {

/// Like the scale, the position follows a curve that overshoots beyond the ends.
class GUITweenPosition : public GUITweenOf<GUITweenPosition, Vector3> {
public:
    bool worldSpace = false;

    GUITweenPosition() : GUITweenOf({}) {}

    static Handle<GUITweenPosition> BeginInSpace(SceneObject& object, float duration, Vector3 target, bool worldSpace);

    Vector3 value() const { return worldSpace ? transform().position() : transform().localPosition(); }
    void setValue(Vector3 position);

private:
    void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }
};

/// The local rotation, whose ends and `value` are Euler angles.
class GUITweenRotation : public GUITweenOf<GUITweenRotation, Vector3> {
public:
    /// Turns the short way round, instead of angle by angle.
    bool quaternionLerp = false;

    GUITweenRotation() : GUITweenOf({}) {}

    static Handle<GUITweenRotation> Begin(SceneObject& object, float duration, Quaternion target);

    Vector3 value() const { return transform().localEulerAngles(); }
    void setValue(Vector3 angles) { setRotation(Quaternion::euler(angles)); }

    Quaternion rotation() const { return transform().localRotation(); }
    void setRotation(Quaternion rotation) { transform().setLocalRotation(rotation); }

private:
    void OnUpdate(float factor, bool) override;
};

class GUITweenScale : public GUITweenOf<GUITweenScale, Vector3> {
public:
    GUITweenScale() : GUITweenOf(Vector3::one()) {}

    Vector3 value() const { return transform().localScale(); }
    void setValue(Vector3 scale) { transform().setLocalScale(scale); }

private:
    void OnUpdate(float factor, bool) override { setValue(from * (1 - factor) + to * factor); }
};

}  // namespace hollin
