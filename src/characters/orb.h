#pragma once

#include "base/vectors.h"
#include "engine/scene/component.h"

// The glass globes that show health and mana. Both components work on the shared material of their object's mesh
// renderer, so globes that share a material show the same state.

namespace hollin {

class Material;

struct OrbVariable {
    static constexpr const char* SURFACE_COLOR = "_SurfaceColor";
    static constexpr const char* ACCENT_COLOR = "_Color";
    static constexpr const char* BASE_COLOR = "_BaseColor";
    static constexpr const char* FILL = "_Fill";
};

/// Keeps the liquid alive by scrolling its layers. Speeds are offsets per second.
class OrbAnimator final : public Component {
public:
    float Multiplier = 1;
    Vector2 Smoke1Speed{0.05f, 0.1f};
    Vector2 Smoke2Speed{0.1f, 0.1f};
    Vector2 Particles1Speed{0.2f, 0.1f};
    Vector2 Particles2Speed{0.15f, 0.05f};
    float SurfaceSpeed = 0.1f;

    std::shared_ptr<Material> material;
    Vector2 smoke1Offset;
    Vector2 smoke2Offset;
    Vector2 particles1Offset;
    Vector2 particles2Offset;
    float surfaceOffset = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void showOffsets() const;
};

/// Eases the level of the liquid towards `Fill`, once `Init` has been called. The material gets its own level back
/// when this is destroyed.
class OrbFill final : public Component {
public:
    float AnimationSpeed = 5;
    float Fill = 1;

    /// Sets the level at once. Only the first call counts.
    void Init(float level);

    float startFill = 0;
    std::shared_ptr<Material> material;
    bool hasInit = false;

private:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
};

}  // namespace hollin
