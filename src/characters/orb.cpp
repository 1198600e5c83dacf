/*
 * Drives a globe's liquid through properties of its material. `OrbAnimator` adds up scroll offsets
 * and writes them on updates, while `OrbFill` moves the level. The material is shared, so a
 * written level would outlast the component; `OrbFill` therefore notes the level at creation and
 * puts it back when destroyed.
 */
#include "characters/orb.h"

#include "engine/host/clock.h"
#include "engine/host/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

std::shared_ptr<Material> globeMaterialOf(const Component& component) {
    const Handle<MeshRenderer> renderer = component.sceneObject().getComponent<MeshRenderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

}  // namespace

void OrbAnimator::onCreate() {
    material = globeMaterialOf(*this);
    // One random number serves both axes of a layer, so each starts on the diagonal.
    for (Vector2* offset : {&smoke1Offset, &smoke2Offset, &particles1Offset, &particles2Offset}) {
        *offset = Vector2{1, 1} * Random::value();
    }
    surfaceOffset = Random::value();
}

void OrbAnimator::onStart() {
    // Looked up again in case the renderer was added or given another material after creation.
    material = globeMaterialOf(*this);
}

void OrbAnimator::onUpdate() {
    // The offsets advance even without a material. With the default speeds and a frame of 0.02
    // seconds, `surfaceOffset` grows by 0.002.
    const float elapsed = Multiplier * Time::deltaTime();
    smoke1Offset += Smoke1Speed * elapsed;
    smoke2Offset += Smoke2Speed * elapsed;
    particles1Offset += Particles1Speed * elapsed;
    particles2Offset += Particles2Speed * elapsed;
    surfaceOffset += SurfaceSpeed * elapsed;
    if (isPresent(material)) {
        showOffsets();
    }
}

void OrbAnimator::showOffsets() const {
    material->setFloat("_Smoke1OffsetX", smoke1Offset.x);
    material->setFloat("_Smoke1OffsetY", smoke1Offset.y);
    material->setFloat("_Smoke2OffsetX", smoke2Offset.x);
    material->setFloat("_Smoke2OffsetY", smoke2Offset.y);
    material->setFloat("_Particles1OffsetX", particles1Offset.x);
    material->setFloat("_Particles1OffsetY", particles1Offset.y);
    material->setFloat("_Particles2OffsetX", particles2Offset.x);
    material->setFloat("_Particles2OffsetY", particles2Offset.y);
    material->setFloat("_SurfaceOffsetX", surfaceOffset);
}

void OrbFill::onCreate() {
    material = globeMaterialOf(*this);
    startFill = material ? material->getFloat(OrbVariable::FILL) : 0;
}

void OrbFill::Init(float level) {
    // A call without a material does not count, so a later one can still set the level.
    if (!hasInit && isPresent(material)) {
        material->setFloat(OrbVariable::FILL, level);
        hasInit = true;
    }
}

void OrbFill::onUpdate() {
    if (hasInit && isPresent(material)) {
        const float level = material->getFloat(OrbVariable::FILL);
        // Starts from the level in the material. From 0 towards 1 at speed 5, frames of 0.02
        // seconds give 0.1, then 0.19.
        material->setFloat(OrbVariable::FILL, lerp(level, Fill, Time::deltaTime() * AnimationSpeed));
    }
}

void OrbFill::onDestroy() {
    if (isPresent(material)) {
        material->setFloat(OrbVariable::FILL, startFill);
    }
}

}  // namespace hollin
