/*
 * Creates one upright coloured cube at each given point and keeps no handle to it, so the markers
 * stay in the scene until something else removes them.
 */
#include "util/point_markers.h"

#include "base/format.h"
#include "engine/physics/colliders.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin::KX_Util {

void C_Vector3_Test::S_ModelArray(Color color, std::span<const Vector3> ponitArray) {
    S_ModelArray(color, "dddd", ponitArray);
}

void C_Vector3_Test::S_ModelArray(Color color, std::string_view name, std::span<const Vector3> ponitArray) {
    for (std::size_t i = 0; i < ponitArray.size(); ++i) {
        const Handle<SceneObject> box = createPrimitive(PrimitiveType::Cube);
        box->setName(concat(name, "_", i));
        // The cube primitive brings a collider along; left on, it could get in the way of objects
        // at the marked point.
        box->getComponent<Collider>()->setEnabled(false);
        box->getComponent<Renderer>()->material()->setColor(color);
        box->transform().setLocalScale({0.5f, 2, 0.6f});
        box->transform().setPosition(ponitArray[i]);
    }
}

}  // namespace hollin::KX_Util
