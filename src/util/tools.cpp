#include "util/tools.h"

#include "util/lasting_component.h"

namespace hollin {

Handle<Component> C_Tools::mono() {
    static Handle<MonoTools> instance;
    return lastingComponent(instance, "MonoTool");
}

Handle<Component> Tools_Mono::mono() {
    return lastingComponent(_mono, "Zrt.C_Tools.Mono");
}

}  // namespace hollin
