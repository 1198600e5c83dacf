#include "util/tools.h"

#include "engine/input/input.h"
#include "util/lasting_component.h"

namespace hollin {

Handle<Component> C_Tools::mono() {
    static Handle<MonoTools> instance;
    return lastingComponent(instance, "MonoTool");
}

Vector3 C_Tools::mousePosition() {
    return Input::touchCount() > 0 ? withZ(Input::getTouch(0).position) : Input::mousePosition();
}

Handle<Component> Tools_Mono::mono() {
    return lastingComponent(_mono, "Zrt.C_Tools.Mono");
}

}  // namespace hollin
