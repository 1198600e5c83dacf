#include "util/tools.h"

#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "engine/ui/event_system.h"
#include "util/lasting_component.h"

namespace hollin {

Handle<Component> C_Tools::mono() {
    static Handle<MonoTools> instance;
    return lastingComponent(instance, "MonoTool");
}

Vector3 C_Tools::mousePosition() {
    return Input::touchCount() > 0 ? withZ(Input::getTouch(0).position) : Input::mousePosition();
}

bool C_Tools::S_IsClickUI(const Bytes& maskArr) {
    const Bytes layers = maskArr.empty() ? Bytes{Layers::ui} : maskArr;
    const auto isOnLayer = [&](const RaycastResult& hit) {
        return hit.sceneObject && std::ranges::count(layers, hit.sceneObject->layer()) > 0;
    };
    return std::ranges::any_of(EventSystem::raycastAll(Input::mousePosition().xy()), isOnLayer);
}

Handle<Component> Tools_Mono::mono() {
    return lastingComponent(_mono, "Zrt.C_Tools.Mono");
}

}  // namespace hollin
