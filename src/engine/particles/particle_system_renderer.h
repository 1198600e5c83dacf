#pragma once

#include "engine/render/geometry.h"
#include "engine/render/renderer.h"

namespace hollin {

class ParticleSystem;

/// Draws the particles of its object's system as squares that face the camera, sized by the object's scale.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer();

    Bounds bounds() const override;
    Bounds localBounds() const override;

private:
    void paintWith(Painter& painter, const Material& material, int index) override;

    /// Calls `visit` with each particle's place in the world, half its size there, and its colour.
    void forEachParticle(const auto& visit) const;

    mutable Handle<ParticleSystem> system_;
    std::vector<Vertex> vertices_;
};

}  // namespace hollin
