#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/sequences.h"
#include "engine/anim/ease.h"
#include "engine/scene/scene_object.h"

namespace hollin {

class Image;
class Material;
class Sprite;
class Texture;

/// Shows frames in turn, on game time, from the first each time it is enabled. Without frames it does nothing.
class FrameAnimation : public Component {
public:
    float intervalTime = 0.1f;
    bool isLoop = false;

    /// Without `isLoop`: called after the last frame, when the object has deactivated itself.
    Action d_playEndEvent;

private:
    virtual int frameCount() const = 0;
    virtual void showFrame(int index) = 0;

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine play();
};

/// Flips the sprite of its object's image.
class ImageSpreteAnimtion final : public FrameAnimation {
public:
    Array<std::shared_ptr<Sprite>> sprites;

    void S_SetRadius(float radius);

private:
    void onCreate() override;
    int frameCount() const override { return sprites ? sprites.size() : 0; }
    void showFrame(int index) override;

    Handle<Image> image;
};

/// Flips a texture of its renderer's own material.
class Texture2dAnimtion final : public FrameAnimation {
public:
    Array<std::shared_ptr<Texture>> texture2s;
    std::string texIndexName = "_MainTex";

private:
    void onCreate() override;
    int frameCount() const override { return texture2s ? texture2s.size() : 0; }
    void showFrame(int index) override;

    std::shared_ptr<Material> material;
};

/// Moves, turns and scales its object through a cycle of stages, for ever and on game time.
class GameObjAnimtion final : public Component {
public:
    struct C_Stage {
        float duration = 1;
        bool isUseLocalPosition = false;
        Vector3 localPosition;
        Ease localPositionEase = Ease::OutBack;
        bool isUseLocalEulerAngles = false;
        Vector3 localEulerAngles;  ///< Reached as the rotation in the world.
        Ease localEulerAnglesEase = Ease::OutBack;
        bool isUseLocalScale = false;
        Vector3 localScale = Vector3::one();
        Ease localScaleEase = Ease::OutBack;
    };

    std::vector<C_Stage> stages;

    GameObjAnimtion() : stages(1) {}

private:
    void onUpdate() override;
    void begin(const C_Stage& stage);

    float endTime = 0;
    std::size_t index = 0;
};

}  // namespace hollin
