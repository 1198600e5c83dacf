/*
 * Applies sorting orders to a canvas or to renderers, and rotations to an object on each update
 * once it is started.
 */
#include "ui/placement_helpers.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace hollin {

void UIDepth::setOrder(int value) {
    order = value;
    Init();
}

void UIDepth::Init() {
    if (isUI) {
        const Handle<Canvas> canvas = sceneObject().getOrAddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    for (const Handle<Renderer>& renderer : sceneObject().getComponentsInChildren<Renderer>()) {
        renderer->sortingOrder = order;
    }
}

void LookAtCamera::Init(RotaType type) {
    roteType = type;
    start = true;
}

void LookAtCamera::onUpdate() {
    if (!start) {
        return;
    }
    // Without a main camera, or without a parent in the other mode, neither branch runs and the
    // object keeps its rotation until a later update finds one.
    if (roteType == RotaType::RotaByMainCamera && Camera::main()) {
        transform().setRotation(Camera::main()->transform().rotation());
    } else if (roteType == RotaType::parentLocalRotation && transform().parent()) {
        transform().setRotation(transform().parent()->localRotation());
    }
}

}  // namespace hollin
