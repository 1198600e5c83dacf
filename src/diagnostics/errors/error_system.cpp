/*
 * Builds the one scene object that carries the components for error reports and stays when scenes
 * change; OOMTracker joins them only on iOS.
 */
#include "diagnostics/errors/error_system.h"

#include "diagnostics/errors/error_collector.h"
#include "diagnostics/errors/error_uploader.h"
#include "diagnostics/errors/memory_watch.h"
#include "diagnostics/errors/run_facts.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/scene/scene_object.h"

namespace hollin {

// Nothing here looks for an object from an earlier call, so it is up to the caller to run this
// once.
void ErrorSystemBootstrapper::Initialize() {
    SceneObject& system = *SceneObject::create("[ErrorSystem]");
    system.keepAcrossScenes();
    system.addComponent<ErrorCollector>();
    system.addComponent<DeviceInfoCollector>();
    system.addComponent<NativeCrashReader>();
    system.addComponent<MemoryMonitor>();
    if (Application::platform() == RuntimePlatform::IPhonePlayer) {
        system.addComponent<OOMTracker>();
    }
    system.addComponent<SessionManager>();
    system.addComponent<ErrorUploader>();
    Log::info("[ErrorSystem] 错误采集系统已自动初始化");
}

}  // namespace hollin
