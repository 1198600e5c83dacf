/*
 * Turns the particles of the object's system into squares that face the camera. One walk over the
 * particles works out place, size and colour as they stand at each age. Both the bounds and the
 * painting use that walk, so they agree on what is shown.
 */
#include "engine/particles/particle_system_renderer.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace hollin {

ParticleSystemRenderer::ParticleSystemRenderer() {
    setSharedMaterial(Material::spriteDefault());
}

void ParticleSystemRenderer::forEachParticle(const auto& visit) const {
    // The system is looked up at first use and kept; while the handle is empty, each walk looks
    // again.
    if (!system_) {
        system_ = sceneObject().getComponent<ParticleSystem>();
    }
    if (!system_) {
        return;
    }
    const ParticleSystem& system = *system_;
    const Matrix4 placement = system.worldSpace ? Matrix4() : transform().localToWorld();
    // The x scale alone sizes the squares, and a mirror's sign is dropped. A size of 2 under a
    // scale of 3 gives a half size of 3.
    const float halfScale = std::abs(transform().lossyScale().x) / 2;
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const float progress = inverseLerp(0, particle.lifetime, particle.age);
        visit(placement.transformPoint(particle.position),
              particle.size * lerp(1.0f, system.endSizeFactor, progress) * halfScale,
              particle.color * lerp(Color::white(), system.endColorFactor, progress));
    }
}

Bounds ParticleSystemRenderer::bounds() const {
    std::optional<Bounds> all;
    forEachParticle([&](Vector3 center, float halfSize, Color) {
        // Its corners reach this far whichever way it faces.
        const Bounds one{center, Vector3::one() * (halfSize * 1.42f)};
        all = all ? all->including(one) : one;
    });
    return all.value_or(Bounds{transform().position(), {}});
}

Bounds ParticleSystemRenderer::localBounds() const {
    return transformBounds(transform().worldToLocal(), bounds());
}

void ParticleSystemRenderer::paintWith(Painter& painter, const Material& material, int /*index*/) {
    const Vector3 right = painter.camera()->transform().right();
    const Vector3 up = painter.camera()->transform().up();
    vertices_.clear();
    forEachParticle([&](Vector3 center, float halfSize, Color color) {
        for (Vertex corner : quadOf({-1, -1, 2, 2}, {0, 0, 1, 1}, Color32::from(color))) {
            // The quad runs from -1 to 1, so its corner coordinates serve as factors for the
            // camera's axes.
            corner.position = center + (right * corner.position.x + up * corner.position.y) * halfSize;
            vertices_.push_back(corner);
        }
    });
    painter.draw({.geometry = {vertices_}, .material = &material});
}

}  // namespace hollin
