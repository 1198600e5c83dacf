/*
 * Passes a rectangle's world bounds to the materials of the particles and meshes under this
 * object. `onStart` finds the canvas and then applies the clipping; an enable before that finds no
 * canvas and changes nothing. Later enables measure the rectangle afresh.
 */
#include "characters/particles_effect_clip.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace hollin {

void ParticlesEffectClip::onStart() {
    m_canvas = &transform().root();
    SetClipShader();
}

void ParticlesEffectClip::SetClipShader() {
    // Cleared before the early return, so repeated runs do not pile up entries.
    m_materialList.clear();
    if (!m_canvas || !m_rectTrans) {
        return;
    }
    // The root's x scale serves both axes. At scale 0.01, a width of 400 gives a half width of 2.
    m_canvasScale = m_canvas->localScale().x;
    m_halfWidth = m_canvasScale * m_rectTrans->rect().width * 0.5f;
    m_halfHeight = m_canvasScale * m_rectTrans->rect().height * 0.5f;

    const std::array<Vector3, 4> corners = m_rectTrans->worldCorners();
    // Corners 0 and 2 are opposite, giving left, bottom, right and top.
    const Vector4 area{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    for (const Handle<ParticleSystem>& system : sceneObject().getComponentsInChildren<ParticleSystem>()) {
        clip(system->sceneObject().getComponent<ParticleSystemRenderer>(), area);
    }
    for (const Handle<MeshRenderer>& renderer : sceneObject().getComponentsInChildren<MeshRenderer>()) {
        clip(renderer, area);
    }
}

void ParticlesEffectClip::clip(const Handle<Renderer>& renderer, Vector4 area) {
    const std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
    if (!material) {
        return;
    }
    // The excluded shader is switched by a flag, and its material stays off the list.
    if (isPresent(material->shader()) && material->shader()->name() == excludeShaderFindPath) {
        material->setInt("_IsClip", 1);
    } else {
        material->setShader(Shader::find(clipShaderFindPath));
        m_materialList.push_back(material);
    }
    material->setVector("_Area", area);
}

Vector4 ParticlesEffectClip::CalculateArea(Vector3 position) const {
    return {position.x - m_halfWidth, position.y - m_halfHeight, position.x + m_halfWidth, position.y + m_halfHeight};
}

}  // namespace hollin
