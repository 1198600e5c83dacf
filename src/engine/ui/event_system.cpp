/*
 * Once a frame, in the input phase, the module beside the current event system gets to process
 * input. Enabled systems share one process-wide list, whose front is the current one. Hit testing
 * uses no system's state: it collects hits from the root canvases, gives each a height, sorts by
 * it and returns them from the front.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <mutex>
#include <tuple>

#include "base/process_wide.h"
#include "base/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_module.h"

namespace hollin {
namespace {

// In the order of enabling, so a system that is disabled and enabled again goes to the back.
struct EnabledSystems : std::vector<Handle<EventSystem>> {};

void processInput() {
    const Handle<EventSystem> system = EventSystem::current();
    const auto module = system ? system->sceneObject().getComponent<StandaloneInputModule>() : nullptr;
    // When the current system has no enabled module, nothing is processed; the next system on the
    // list does not step in.
    if (module && module->isActiveAndEnabled()) {
        module->process(*system);
    }
}

struct Hit {
    /// Rises towards the viewer, as the order of drawing does: overlay or not, the camera's depth, the sorting order,
    /// nearness, the canvas, the stratum.
    std::tuple<bool, float, int, float, int, int> height;
    RaycastResult result;
};

/// NaN would leave the hits without an order.
float orderable(float value) {
    return std::isnan(value) ? 0 : value;
}

void addHits(Canvas& root, int canvasIndex, Vector2 point, std::vector<Hit>& hits) {
    const Handle<Camera> camera = root.eventCamera();
    // A canvas with a camera takes points only within that camera's part of the screen. Without
    // one, an overlay canvas can still be hit, but a world-space canvas cannot.
    if (camera ? !camera->pixelRect().contains(point) : root.renderMode() == RenderMode::WorldSpace) {
        return;
    }
    const std::optional<Vector2> onCanvas = root.rectTransform().screenToLocal(point, camera.get());
    const float depth = camera ? orderable(camera->depth) : 0;
    const float distance = camera ? orderable(camera->worldToViewportPoint(root.transform().position()).z) : 0;
    CanvasContents contents;
    contents.gather(root.sceneObject(), root.sortingOrder);
    for (const auto& [graphic, state] : contents.graphics) {
        const bool isTarget = graphic && graphic->raycastTarget && state.hasRaycaster && state.blocksRaycasts;
        const bool isInClip = !state.clip || (onCanvas && state.clip->contains(*onCanvas));
        if (isTarget && isInClip && graphic->isHitAt(point, camera.get())) {
            const int order = contents.sortingOrders[state.stratum];
            // Distance is negated so that the nearer hit is the higher. With all before them
            // equal, stratum 0 of canvas 1 beats stratum 5 of canvas 0, since the canvas is
            // compared first.
            hits.push_back({{!camera, depth, order, -distance, canvasIndex, state.stratum},
                            {&graphic->sceneObject(), camera, point, order}});
        }
    }
}

}  // namespace

Handle<EventSystem> EventSystem::current() {
    const EnabledSystems& systems = processWide<EnabledSystems>();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::setSelected(Handle<SceneObject> object) {
    // A nested call finds the flag already true and returns before `done` exists, so the outer
    // call alone clears it.
    if (object == selected_ || std::exchange(isSelecting_, true)) {
        return;
    }
    const ScopeExit done([this] { isSelecting_ = false; });
    const auto event = std::make_shared<BaseEventData>();
    sendEvent(selected_, &DeselectHandler::OnDeselect, *event);
    selected_ = object;
    sendEvent(object, &SelectHandler::OnSelect, *event);
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPoint) {
    std::vector<Hit> hits;
    int canvasIndex = 0;
    for (const Handle<Canvas>& canvas : Canvas::all()) {
        if (canvas && canvas->isRootCanvas()) {
            addHits(*canvas, canvasIndex++, screenPoint, hits);
        }
    }
    // The sort is stable and is read backwards, so of two hits of equal height the one gathered
    // later comes first.
    std::ranges::stable_sort(hits, {}, &Hit::height);
    std::vector<RaycastResult> results;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        results.push_back(std::move(hit->result));
    }
    return results;
}

bool EventSystem::isPointerOverObject(int pointerId) const {
    const Handle<StandaloneInputModule> module = sceneObject().getComponent<StandaloneInputModule>();
    return module && module->isPointerOverObject(pointerId);
}

void EventSystem::onEnable() {
    static std::once_flag joined;
    std::call_once(joined, [] { FrameLoop::at(Phase::InputEvents).add(&processInput); });

    processWide<EnabledSystems>().emplace_back(this);
}

void EventSystem::onDisable() {
    std::erase(processWide<EnabledSystems>(), this);
}

}  // namespace hollin
