#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace hollin {

class Texture2D;

enum class DrawState { Idle, Fill_Red, File_Green, Clear };

/// A sheet to draw on: a rectangle from its object's origin, with a clear texture of two pixels to the unit.
class Quad final : public Component {
public:
    int width = 100;
    int height = 100;

    /// Needs a renderer with a material. The texture of an earlier call is destroyed.
    void CreateQuad();
    /// Clears the texture.
    void InitTex();

    std::shared_ptr<Texture2D> tex;
    std::vector<Color32> fillColor;

    // The drawing tool's own.
    static inline Color Color_Red{0, 0, 1, 200 / 255.0f};
    Handle<SceneObject> penGo;
    bool dragging = false;
    DrawState drawState = DrawState::Idle;
};

}  // namespace hollin
