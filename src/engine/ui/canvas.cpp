/*
 * Keeps the enabled canvases in one process-wide list and drives them in three passes: fit the
 * roots to the screen, rebuild dirty layouts, refresh the pictures. The order matters, because
 * layout works within the size that fitting sets, and the pictures show the places that layout
 * sets. Only a root fits itself and draws; a canvas below it that overrides sorting becomes a
 * stratum of the root's picture. Each stratum is queued by its index, which comes back to `paint`
 * as the part to draw.
 */
#include "engine/ui/canvas.h"

#include "base/process_wide.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout.h"

namespace hollin {
namespace {

struct EnabledCanvases : std::vector<Handle<Canvas>> {};

/// Calls `step` on each enabled canvas, whatever the steps enable or destroy.
void forEachCanvas(void (Canvas::*step)()) {
    const EnabledCanvases& canvases = processWide<EnabledCanvases>();
    // Goes by index and reads the size each time, because a step may enable a canvas, which
    // appends to this same list and can invalidate iterators.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        runGuarded([&] { ((*canvases[i]).*step)(); });
    }
}

/// Keeps a scale from reaching zero, infinity or NaN, from which nothing below it would recover.
float heldScale(float scale) {
    // NaN fails the comparison and so becomes 0.01, as do zero and negative values; infinity
    // becomes 10000.
    return scale > 0.01f ? std::min(scale, 1e4f) : 0.01f;
}

}  // namespace

void Canvas::setPixelPerfect(bool snaps) {
    if (assignIfChanged(pixelPerfect_, snaps)) {
        tellSubtree(&UIComponent::onCanvasChanged);
    }
}

void Canvas::setScaleFactor(float factor) {
    // On a screen-space root with a scaler, `fitToScreen` calls this again with the scaler's
    // factor, which therefore wins over the given one. The recursion ends once the value no longer
    // changes.
    if (assignIfChanged(scaleFactor_, heldScale(factor))) {
        fitToScreen();
        tellSubtree(&UIComponent::onCanvasChanged);
    }
}

void Canvas::setReferencePixelsPerUnit(float pixels) {
    if (assignIfChanged(referencePixelsPerUnit_, heldScale(pixels))) {
        tellSubtree(&UIComponent::onCanvasChanged);
    }
}

Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the very top instead of stopping at the first canvas, so the highest one wins. A
    // disabled canvas counts too.
    for (const SceneObject* above = sceneObject().parent(); above; above = above->parent()) {
        const RectTransform* rect = RectTransform::findOn(*above);
        root = rect && rect->canvas() ? rect->canvas().get() : root;
    }
    return const_cast<Canvas&>(*root);
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode_ == RenderMode::WorldSpace && !root.worldCamera_) {
        return Camera::main().get();
    }
    // Null also for ScreenSpaceCamera without a camera, which is how such a canvas comes to be
    // fitted, queued and painted as an overlay.
    return root.renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera_.get();
}

std::vector<Handle<Canvas>> Canvas::all() {
    return processWide<EnabledCanvases>();
}

void Canvas::updateAll() {
    forEachCanvas(&Canvas::fitToScreen);
    Layout::rebuildDirty();
    forEachCanvas(&Canvas::refreshPicture);
}

void Canvas::fitToScreen() {
    if (!isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) {
        return;
    }
    const Camera* camera = eventCamera();
    const Vector2 pixels = camera ? camera->pixelRect().size() : Screen::size();
    // The scale has to be settled before `placeInView`, which divides the pixels by it to get the
    // size of the canvas.
    if (const CanvasScaler* scaler = findEnabled<CanvasScaler>(rectTransform())) {
        setReferencePixelsPerUnit(scaler->referencePixelsPerUnit());
        setScaleFactor(scaler->scaleFor(pixels));
    }
    placeInView(camera, pixels);
}

void Canvas::influence(CanvasWalk& walk) {
    if (overrideSorting && !isRootCanvas()) {
        // The size before the push is the index of the new stratum; the root holds 0, so the first
        // override gets 1. The clip is dropped, so masks above do not cut this part, while alpha
        // and the raycast flags carry on.
        walk.inherited.stratum = static_cast<int>(walk.contents->sortingOrders.size());
        walk.inherited.clip.reset();
        walk.contents->sortingOrders.push_back(sortingOrder);
    }
}

void Canvas::onCreate() {
    rectTransform().canvas_ = this;
}

void Canvas::onEnable() {
    UIComponent::onEnable();
    processWide<EnabledCanvases>().emplace_back(this);
    setListed(true);
    fitToScreen();
    tellSubtree(&UIComponent::onCanvasChanged);
}

void Canvas::onDisable() {
    setListed(false);
    std::erase(processWide<EnabledCanvases>(), this);
    UIComponent::onDisable();
}

void Canvas::placeInView(const Camera* camera, Vector2 pixels) {
    Vector3 position = withZ(pixels / 2);
    Quaternion rotation;
    float scale = scaleFactor_;
    if (camera) {
        rotation = camera->transform().rotation();
        position = camera->transform().position() + rotation * Vector3{0, 0, planeDistance_};
        // World units per canvas unit. With a half view of 50 at the plane, 1000 pixels of height
        // and a scale factor of 2, this is 2 * 2 * 50 / 1000 = 0.2; the canvas is 500 units high
        // and so fills the 100 units of the view.
        scale *= 2 * camera->halfViewAt(planeDistance_).y / std::max(pixels.y, 1.0f);
    }
    RectTransform& rect = rectTransform();
    rect.setAnchors({}, {});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(pixels / scaleFactor_);
    // Setting a placement makes every graphic place its vertices again, so one that holds already is left alone.
    if (!nearlyEqual(rect.position(), position) || !nearlyEqual(rect.lossyScale() / scale, Vector3::one()) ||
        !nearlyEqual(rect.up(), rotation * Vector3::up()) || !nearlyEqual(rect.right(), rotation * Vector3::right())) {
        rect.setPosition(position);
        rect.setRotation(rotation);
        rect.setLossyScale(Vector3::one() * scale);
    }
}

void Canvas::refreshPicture() {
    if (isRootCanvas()) {
        picture_.update(sceneObject(), sortingOrder, pixelPerfect_, scaleFactor_);
    }
}

void Canvas::enqueue(DrawQueue& queue, const Camera& camera) {
    if (camera.showsLayer(sceneObject().layer()) &&
        (renderMode_ == RenderMode::WorldSpace || eventCamera() == &camera)) {
        enqueueStrata(queue);
    }
}

void Canvas::enqueueOverlay(DrawQueue& queue) {
    if (renderMode_ != RenderMode::WorldSpace && !eventCamera()) {
        enqueueStrata(queue);
    }
}

void Canvas::enqueueStrata(DrawQueue& queue) {
    if (!isRootCanvas()) {
        return;
    }
    int stratum = 0;
    for (int order : picture_.sortingOrders()) {
        queue.add(*this, {order, RenderQueue::transparent, transform().position()}, stratum++);
    }
}

void Canvas::paint(Painter& painter, int part) {
    picture_.paint(painter, part, renderMode_ != RenderMode::WorldSpace && !eventCamera());
}

}  // namespace hollin
