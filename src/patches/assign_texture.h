#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hollin {

class Image;

/// Shows a picture of the data files as a background that covers the root canvas. Without an image it does nothing.
class AssignTexture final : public Component {
public:
    /// Centres the image and makes it just large enough, in the proportions of its sprite.
    void SetFullBg();

    Handle<Image> image;
    std::string textureName;
    bool clearSpriteOnDestory = false;

    /// The size that the art expects. The picture keeps its own.
    int width = 1920;
    int height = 1080;

private:
    void onCreate() override;
    void onStart() override { SetFullBg(); }
    void onDestroy() override;
};

}  // namespace hollin
