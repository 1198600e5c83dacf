/*
 * Builds the stage that the views share: one canvas, six layers under it, an event system and a
 * host for routines. The canvas and layers are kept in static handles and made when a handle is
 * found empty. Asking for the layers creates the canvas if need be, and creating the canvas also
 * sees to the event system.
 */
#include <algorithm>

#include "base/text.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_module.h"
#include "ui/views/ui_base.h"
#include "util/lasting_component.h"

namespace hollin::UI00 {
namespace {

class RoutineHost final : public Component {};

Handle<SceneObject> findOrMakeCanvasObject() {
    // A scene's own "Canvas" object is adopted, which is why o_canvas adds the components it may
    // lack.
    if (const Handle<SceneObject> present = Scene::find("Canvas")) {
        return present;
    }
    const Handle<SceneObject> object = SceneObject::create("Canvas");
    object->setLayer(Layers::ui);
    object->addComponent<Canvas>();
    object->addComponent<GraphicRaycaster>();
    return object;
}

void keepAnEventSystem() {
    if (!Scene::find("EventSystem")) {
        const Handle<SceneObject> object = SceneObject::create("EventSystem");
        object->addComponent<EventSystem>();
        object->addComponent<StandaloneInputModule>();
    }
    // What is kept is the current system, which need not be the object found by name above. With
    // none current, nothing is marked.
    if (const Handle<EventSystem> system = EventSystem::current()) {
        system->sceneObject().keepAcrossScenes();
    }
}

}  // namespace

Handle<Component> UI_Base::mono() {
    static Handle<RoutineHost> host;
    return lastingComponent(host, "UI_BaseMono");
}

Handle<Canvas> UI_Base::o_canvas() {
    if (!_canvas) {
        const Handle<SceneObject> object = findOrMakeCanvasObject();
        _canvas = object->getOrAddComponent<Canvas>();
        _canvas->setRenderMode(RenderMode::ScreenSpaceOverlay);
        const Handle<CanvasScaler> scaler = object->getOrAddComponent<CanvasScaler>();
        scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Chosen once, when the canvas is set up: a 1280x720 screen gets 1920x1080, and a square
        // one the upright size.
        scaler->setReferenceResolution(Screen::width() > Screen::height() ? Vector2{1920, 1080} : Vector2{1080, 1920});
        object->keepAcrossScenes();
        keepAnEventSystem();
    }
    return _canvas;
}

const std::array<Handle<RectTransform>, UI_Base::layerCount>& UI_Base::o_UiLayer() {
    constexpr const char* names[layerCount] = {"uiLayer_0back", "uiLayer_1back",  "uiLayer_2uiMain",
                                               "uiLayer_3ui",   "uiLayer_4front", "uiLayer_5effect"};
    for (int i = 0; i < layerCount; ++i) {
        // Each slot is tested by itself, so a single lost layer is made again and its sibling
        // index returns it to its place in the drawing order.
        if (!_uiLayer[i]) {
            _uiLayer[i] = &RectTransform::of(*o_canvas()->sceneObject().createChild(names[i]));
            _uiLayer[i]->stretchOverParent();
            _uiLayer[i]->setSiblingIndex(i);
        }
    }
    return _uiLayer;
}

Vector3 UI_Base::S_GetNearbyTouch(Vector3 point) {
    if (Input::touches().empty()) {
        return {};
    }
    const auto distanceOf = [&](const Touch& touch) { return distance(withZ(touch.position), point); };
    // Of touches at equal distance the first in the list wins.
    return withZ(std::ranges::min(Input::touches(), {}, distanceOf).position);
}

bool UI_Base::o_isIphoneX() {
    // Worked out on the first call and kept, since the model cannot change while the program runs.
    static const bool isIphoneX =
        contains(Device::facts().model, "iPhone10,3") || contains(Device::facts().model, "iPhone10,6");
    return isIphoneX;
}

}  // namespace hollin::UI00
