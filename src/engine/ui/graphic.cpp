/*
 * Holds what a graphic looks like and builds its mesh on demand. A change to colour, rectangle or
 * canvas only sets a flag and, while enabled, raises an event; the next call of `mesh` does the
 * rebuilding. Fading stays apart from this: it is worked out from the clock whenever
 * `renderedColor` is asked.
 */
#include "engine/ui/graphic.h"

#include "engine/host/clock.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/mesh_effects.h"

namespace hollin {

void Graphic::setColor(Color color) {
    if (assignIfChanged(color_, color)) {
        setVerticesDirty();
    }
}

const std::shared_ptr<Material>& Graphic::material() const {
    return isPresent(material_) ? material_ : Material::uiDefault();
}

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    if (assignIfChanged(material_, std::move(material))) {
        setMaterialDirty();
    }
}

Handle<Canvas> Graphic::canvas() const {
    return sceneObject().getComponentInParent<Canvas>(Inactive::Include);
}

Color Graphic::renderedColor() const {
    // A fade of 2 seconds begun at 10 is a quarter done at 10.5. A duration of 0 counts as
    // finished, which also avoids dividing by it.
    const float progress = fade_.duration > 0 ? (Time::unscaledTime() - fade_.start) / fade_.duration : 1;
    return progress < 1 ? lerp(fade_.from, fade_.to, progress) : fade_.to;
}

void Graphic::crossFadeColor(Color target, float duration) {
    // The colour is read before `fade_` is replaced, so a fade that interrupts another starts from
    // the shade reached so far. A disabled graphic jumps to the target at once.
    fade_ = {renderedColor(), target, Time::unscaledTime(), isActiveAndEnabled() ? duration : 0};
}

void Graphic::setVerticesDirty() {
    // Set even while disabled, when no event is raised, so that the change is not lost.
    verticesDirty_ = true;
    if (isActiveAndEnabled()) {
        raiseGuarded(verticesDirtied);
    }
}

void Graphic::setMaterialDirty() {
    if (isActiveAndEnabled()) {
        raiseGuarded(materialDirtied);
    }
}

void Graphic::setAllDirty() {
    onPropertyChanged();
    setMaterialDirty();
}

void Graphic::populateMesh(VertexHelper& mesh) {
    mesh.addQuad(quadOf(rectTransform().rect(), {0, 0, 1, 1}, Color32::from(color_)));
}

const VertexHelper& Graphic::mesh() {
    // The flag is cleared before the rebuild, so a mark made during it survives until the next
    // call, and a rebuild that throws is not repeated by each call.
    if (std::exchange(verticesDirty_, false) || isMeshStale()) {
        runGuarded([this] { rebuildMesh(); });
    }
    return mesh_;
}

bool Graphic::isHitAt(Vector2 screenPoint, Camera* camera) {
    const std::optional<Vector2> local = rectTransform().screenToLocal(screenPoint, camera);
    if (!local || !rectTransform().rect().contains(*local) || !isSolidAt(*local)) {
        return false;
    }
    for (const SceneObject* object = &sceneObject(); object; object = object->parent()) {
        for (const auto& component : SceneObject::Components(object->components())) {
            auto* filter = enabledHandler<RaycastFilter>(*component);
            if (filter && !filter->IsRaycastLocationValid(screenPoint, camera)) {
                return false;
            }
        }
    }
    return true;
}

void Graphic::contribute(const CanvasWalk& walk) {
    walk.contents->graphics.push_back({this, walk.inherited});
}

void Graphic::onEnable() {
    UIComponent::onEnable();
    setAllDirty();
}

void Graphic::onPropertyChanged() {
    setLayoutDirty();
    setVerticesDirty();
}

void Graphic::resizeTo(Vector2 size) const {
    // With both anchors at one point, the size delta is the size itself and no share of the parent
    // is added.
    rectTransform().setAnchorMax(rectTransform().anchorMin());
    rectTransform().setSizeDelta(size);
}

void Graphic::rebuildMesh() {
    mesh_.clear();
    // The placed vertices came from the old mesh, so they lose their version.
    placed_.placementVersion.reset();
    const Rect rect = rectTransform().rect();
    if (rect.width >= 0 && rect.height >= 0) {
        populateMesh(mesh_);
    }
    for (const Handle<MeshEffect>& effect : sceneObject().getComponents<MeshEffect>()) {
        // Effects work in turn on the same mesh, and one may empty it, so the count is checked
        // before each.
        if (effect && effect->isActiveAndEnabled() && mesh_.vertexCount() > 0) {
            effect->ModifyMesh(mesh_);
        }
    }
}

}  // namespace hollin
