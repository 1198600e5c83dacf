#pragma once

#include <vector>

#include "base/vectors.h"
#include "engine/scene/component.h"

namespace hollin {

class Material;
class RectTransform;
class Renderer;

/// On an effect that is shown in a panel: keeps its particles and meshes within a rectangle, as that lies whenever
/// the effect is enabled.
class ParticlesEffectClip final : public Component {
public:
    static constexpr const char* clipShaderFindPath = "Particles/ParticlesClipShader";
    /// This one clips by itself, and so stays on its materials.
    static constexpr const char* excludeShaderFindPath = "Mb/Transparent/Tex2Distort";

    void SetClipShader();

    /// The left, bottom, right and top of an area of the rectangle's size around `position`.
    Vector4 CalculateArea(Vector3 position) const;

    Handle<RectTransform> m_rectTrans;
    int ddd = 0;  ///< A blend operation and a blend mode that templates carry, and nothing reads.
    int fff = 0;

    std::vector<std::shared_ptr<Material>> m_materialList;  ///< Those that were given the clip shader.
    Handle<Transform> m_canvas;
    float m_halfWidth = 0;
    float m_halfHeight = 0;
    float m_canvasScale = 0;

private:
    void onStart() override;
    void onEnable() override { SetClipShader(); }

    void clip(const Handle<Renderer>& renderer, Vector4 area);
};

}  // namespace hollin
