/*
 * Switches images to a special material, or to null for the default one. The two materials are
 * static and shared, so changing a property of one shows on every image that uses it. The
 * Transform overloads look up the images and leave the change to the Image overloads.
 */
#include "ui/views/ui_tools.h"

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace hollin::UI00 {

void C_UITools::S_SetUIGray(Transform& transform, bool isGray, bool isChild) {
    const SceneObject& object = transform.sceneObject();
    // Inactive children are included, so they are already grey when they are shown later.
    for (const Handle<Image>& image :
         isChild ? object.getComponentsInChildren<Image>(Inactive::Include) : object.getComponents<Image>()) {
        S_SetUIGray(*image, isGray);
    }
}

void C_UITools::S_SetUIGray(Image& image, bool isGray) {
    image.setMaterial(isGray ? Material::kept(_grayMat, "Custom/GrayShader") : nullptr);
}

void C_UITools::S_SetUiLogoLight(Transform& transform, bool on) {
    if (const Handle<Image> image = transform.sceneObject().getComponent<Image>()) {
        S_SetUiLogoLight(*image, on);
    }
}

void C_UITools::S_SetUiLogoLight(Image& image, bool on) {
    image.setMaterial(on ? logoLight() : nullptr);
}

const std::shared_ptr<Material>& C_UITools::logoLight() {
    // The settings belong to the material, so they are made again along with it.
    if (!isPresent(_logoLight)) {
        _logoLight = Material::withShader("Custom/logo闪光");
        _logoLight->setFloat("Flash Angle", 70);
        _logoLight->setFloat("Flash Width", 0.14f);
        _logoLight->setFloat("Loop Time", 0.4f);
        _logoLight->setFloat("Time Interval", 1);
    }
    return _logoLight;
}

}  // namespace hollin::UI00
