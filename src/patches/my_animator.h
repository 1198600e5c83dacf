#pragma once

#include <memory>
#include <string>

#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

class Image;
class MyAtlas;
class MySprite;
class SpriteRenderer;

/// Plays the sprites of an atlas in a loop, in real time, on its object's image or sprite renderer.
class MyAnimator final : public Component {
public:
    void Init(std::shared_ptr<MyAtlas> atlas);

    /// Asks the patch packages for the atlas. An empty name keeps the one that it has.
    void Init(const std::string& atlasName, bool isUILayer);

    /// Starts again, and sizes and places the object by the first frame. On the UI layer a unit is a pixel.
    void Play(bool isUILayer);

    std::shared_ptr<MyAtlas> myAtlas;

private:
    void onCreate() override { findTargets(); }
    void onUpdate() override;

    void findTargets();
    MySprite& currentFrame() const;
    void place(Vector2 size, float scale, Vector2 position) const;

    Handle<SpriteRenderer> sr;
    Handle<Image> image;
    float timePerFrame = 0.1f;
    float startTime = 0;
    int curIndex = 0;
};

}  // namespace hollin
