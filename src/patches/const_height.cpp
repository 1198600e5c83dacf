/*
 * Sets the object's height to 0 on every update and hands each renderer below it the material of
 * its name's lender, through maps that all instances share.
 */
#include "patches/const_height.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

template <class Kind>
void shareMaterials(const SceneObject& object, std::unordered_map<std::string, Handle<Kind>>& lenders) {
    for (const Handle<Kind>& renderer : object.getComponentsInChildren<Kind>()) {
        // A new name gets an empty handle here. That, or a lender since destroyed, makes the
        // current renderer the lender.
        Handle<Kind>& lender = lenders[renderer->name()];
        if (!lender) {
            lender = renderer;
        }
        renderer->setMaterial(lender->material());
    }
}

}  // namespace

void ConstHeight::onUpdate() {
    const Vector3 position = transform().position();
    transform().setPosition({position.x, 0, position.z});
    shareMaterials(sceneObject(), dic);
    shareMaterials(sceneObject(), dic2);
}

}  // namespace hollin
