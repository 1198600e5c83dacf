/*
 * Runs a routine on the shared monitor component that sets a button's scale to 1.0 and 1.2 in
 * turn.
 */
#include "util/button_pulse.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "util/mono_monitor.h"

namespace hollin {

std::shared_ptr<C_按钮跳动> C_按钮跳动::create(Button& z按钮) {
    const auto made = std::make_shared<C_按钮跳动>();
    made->o_按钮 = &z按钮;
    made->o_Mono = C_MonoMonitor::mono();
    made->o_Mono->startRoutine(made->pulse());
    return made;
}

Routine C_按钮跳动::pulse() {
    // The button is tested after each wait, because it may vanish during that half second.
    do {
        o_按钮->transform().setLocalScale(Vector3::one() * (z是否显示 ? 1.2f : 1.0f));
        z是否显示 = !z是否显示;
        co_await seconds(0.5f);
    } while (o_是否跳动 && o_按钮 && o_按钮->sceneObject().activeInHierarchy());
}

}  // namespace hollin
