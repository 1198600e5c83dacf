#pragma once

#include "engine/scene/component.h"

namespace hollin {

class Font;

/// On a 3D text with an outline: widens the outline, which counts in texels, as the font's texture grows.
class FontTextureRebuild final : public Component {
public:
    int unit = 512;  ///< The texture width that an outline of 1 goes with.
    float minWidth = 1;
    float maxWidth = 2;

private:
    void onStart() override;
    void onDestroy() override;

    void adjustTo(const std::shared_ptr<Font>& font);
};

/// Logs the size of the texture that its object's text is drawn with, when it starts.
class FontTest final : public Component {
private:
    void onStart() override;
};

}  // namespace hollin
