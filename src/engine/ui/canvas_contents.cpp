/*
 * Collects the graphics below a root canvas by walking the active objects depth first, parents
 * before children. Each visit takes its walk by value, so what a component changes there reaches
 * its own object and those below, but no sibling.
 */
#include "engine/ui/canvas_contents.h"

#include "engine/ui/canvas.h"

namespace hollin {
namespace {

void visit(const SceneObject& object, CanvasWalk walk) {
    if (const RectTransform* rect = RectTransform::findOn(object)) {
        if (rect->canvas() && !rect->canvas()->enabled()) {
            return;
        }
        // All influences come before the first contribution, so the order of the components on one
        // object does not matter.
        for (UIComponent* component : rect->uiComponents()) {
            component->influence(walk);
        }
        for (UIComponent* component : rect->uiComponents()) {
            component->contribute(walk);
        }
    }
    for (const auto& child : object.children()) {
        if (child->activeInHierarchy()) {
            visit(*child, walk);
        }
    }
}

}  // namespace

void CanvasContents::gather(SceneObject& root, int rootSortingOrder) {
    canvasToWorld = root.transform().localToWorld();
    if (canvasToWorld.columns[2] == Vector4()) {
        canvasToWorld.columns[2] = {0, 0, 1, 0};  // A flat canvas may have a z scale of 0, which has no inverse.
    }
    worldToCanvas = canvasToWorld.inverse();
    sortingOrders.assign(1, rootSortingOrder);
    graphics.clear();
    visit(root, {this, {}});
}

}  // namespace hollin
