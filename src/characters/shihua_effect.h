#pragma once

#include "base/any.h"
#include "base/color.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace hollin {

class Animator;
class Material;

/// Turns a model to stone from the head down, and back from the feet up, on real time. It drives the materials of the
/// descendants "body" and "weapen"; a model may lack either, and its animator.
class ShihuaEffect final : public Component {
public:
    // The scripts' own settings for their stone and flash materials.
    static inline float stoneDensityMonster = 1.6f;
    static inline float stonePowerMonster = 0.2f;
    static inline float stoneBrightnessMonster = -0.2f;
    static inline float stoneDensityPlayer = 1.6f;
    static inline float stonePowerPlayer = 0.5f;
    static inline float stoneBrightnessPlayer = 0.4f;
    static inline Color flashWhiteColor{161 / 255.0f, 199 / 255.0f, 251 / 255.0f, 1};
    static inline float flashPowerPlayer = 0;
    static inline float flashPowerMonster = 0.6f;

    /// The models whose shadows were refreshed last, with the number of that frame.
    static inline Map<std::shared_ptr<Transform>, int> duplicateFiliterDic;

    /// Gives a model, or the object of a transform, a new `CharacterShadow` in 0.1 s; at most once a frame.
    static void S_InitShadow(const Any& model);

    bool isStone() const { return _isStone; }
    /// Stone also holds the animator still. Before the start there is no gradual change.
    void setIsStone(bool stone);

    float time = 1;           ///< Of the body's change.
    float weaponTime = 0.1f;  ///< Follows from the heights.
    float weaponTop = 0;
    float weaponBottom = 0;
    float bodyHeight = 0;

    std::shared_ptr<Material> bodyMat;
    std::shared_ptr<Material> weaponMat;
    float rate = 0;  ///< How much of the body is stone, from 0 to 1.
    float weaponRate = 0;
    float startTime = 0;
    float startTimeWeapon = 0;
    Handle<Animator> mModelAnim;
    bool isFirst = true;
    bool _isStone = false;

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

    float timeToClimb(float height) const { return bodyHeight == 0 ? 0 : height * time / bodyHeight; }
    float fillAfter(float elapsed, float duration) const;
    void refreshHeights();
    void showFills(float body, float weapon);

    bool isChanging_ = false;
};

}  // namespace hollin
