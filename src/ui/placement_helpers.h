#pragma once

#include "engine/scene/scene_object.h"

namespace hollin {

/// Gives a sorting order to its object's canvas, which it adds if need be, or to the active renderers below it.
class UIDepth final : public Component {
public:
    int order = 0;
    bool isUI = true;
    bool isUpdate = false;  ///< For the scripts' own use.

    int Order() const { return order; }
    void setOrder(int value);

    /// Applies the order, as the start and `setOrder` do.
    void Init();

private:
    void onStart() override { Init(); }
};

enum class RotaType { RotaByMainCamera, parentLocalRotation };

/// Keeps its object facing the screen, or at its parent's local rotation.
class LookAtCamera final : public Component {
public:
    RotaType roteType = RotaType::RotaByMainCamera;
    bool start = false;

    void Init(RotaType type);

private:
    void onUpdate() override;
};

/// Turns an image the way a joystick points.
class UtilImageAgr final : public Component {
public:
    static Vector3 GetImageAgr(Vector3 direction, float angle) {
        return {0, 0, direction.z != 0 && direction.x < 0 ? -angle : angle};
    }
    void SetJoyMsg(float angle, Vector3 direction) { transform().setLocalEulerAngles(GetImageAgr(direction, angle)); }
};

}  // namespace hollin
