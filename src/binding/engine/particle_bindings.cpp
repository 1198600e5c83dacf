/*
 * Registers particle systems, their renderer and trails. describeParticles calls one helper for
 * the systems and one for the trails. Both renderers have Renderer as their base, while the
 * particle system is a component of its own that asks for its renderer through `needs`. Settings
 * are bound as fields, and what changes while the effect runs as properties.
 */
#include "binding/registry.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/trail_renderer.h"

namespace hollin {
namespace {

// The alias merely shortens the member pointers below; scripts see the full class name.
void describeParticleSystem(Registry& registry) {
    using System = ParticleSystem;
    // Registered without members of its own, and ahead of the system that names it as a need.
    registry.component<ParticleSystemRenderer, Renderer>("QuarlEngine.ParticleSystemRenderer");
    // These fields are bound straight to the members without setters, so writing one runs no
    // further code in the system. `isPlaying` and `particleCount` report the current state. Emit
    // has no default, so a script must give the count.
    registry.component<System>("QuarlEngine.ParticleSystem")
        .needs<ParticleSystemRenderer>()
        .field<&System::duration>("duration")
        .field<&System::loop>("loop")
        .field<&System::playOnAwake>("playOnAwake")
        .field<&System::burstCount>("burstCount")
        .field<&System::rateOverTime>("rateOverTime")
        .field<&System::maxParticles>("maxParticles")
        .field<&System::startLifetime>("startLifetime")
        .field<&System::startSpeed>("startSpeed")
        .field<&System::startSize>("startSize")
        .field<&System::startColor>("startColor")
        .field<&System::spreadAngle>("spreadAngle")
        .field<&System::radius>("radius")
        .field<&System::gravity>("gravity")
        .field<&System::endSizeFactor>("endSizeFactor")
        .field<&System::endColorFactor>("endColorFactor")
        .field<&System::worldSpace>("worldSpace")
        .field<&System::simulationSpeed>("simulationSpeed")
        .property<&System::isPlaying>("isPlaying")
        .property<&System::particleCount>("particleCount")
        .function<&System::play>("Play")
        .function<&System::stop>("Stop")
        .function<&System::pause>("Pause")
        .function<&System::clear>("Clear")
        .function<&System::emit>("Emit", "count");
}

// The trail needs no second component as the particle system does: it is itself the renderer, and
// holds its widths, colors and `emitting` switch directly.
void describeTrail(Registry& registry) {
    registry.component<TrailRenderer, Renderer>("QuarlEngine.TrailRenderer")
        .field<&TrailRenderer::time>("time")
        .field<&TrailRenderer::minVertexDistance>("minVertexDistance")
        .field<&TrailRenderer::startWidth>("startWidth")
        .field<&TrailRenderer::endWidth>("endWidth")
        .field<&TrailRenderer::startColor>("startColor")
        .field<&TrailRenderer::endColor>("endColor")
        .field<&TrailRenderer::emitting>("emitting")
        .property<&TrailRenderer::positionCount>("positionCount")
        .function<&TrailRenderer::clear>("Clear");
}

}  // namespace

void describeParticles(Registry& registry) {
    describeParticleSystem(registry);
    describeTrail(registry);
}

}  // namespace hollin
