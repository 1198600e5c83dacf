#include "diagnostics/errors/run_facts.h"

#include <mutex>

#include "base/process_wide.h"
#include "base/text.h"
#include "diagnostics/errors/memory_watch.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/java_bridge.h"
#include "engine/host/main_thread.h"
#include "engine/host/random.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

/// The collector is listening before these facts are settled, and any thread may log an error meanwhile.
struct RunFactsMutex : std::mutex {};

std::string buildField(const std::string& name) {
    JavaBridge& java = JavaBridge::current();
    const JavaValue value = java.getStatic(java.findClass("android.os.Build"), name);
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

}  // namespace

void DeviceInfoCollector::onCreate() {
    std::string type = DetectDeviceType();
    std::string tier = DetectDeviceTier();
    const std::lock_guard lock(processWide<RunFactsMutex>());
    DeviceType = std::move(type);
    DeviceTier = std::move(tier);
}

std::string DeviceInfoCollector::DetectDeviceType() {
    try {
        const std::string hardware = buildField("HARDWARE");
        const bool isEmulator = buildField("FINGERPRINT").starts_with("generic") ||
                                contains(buildField("MODEL"), "Emulator") || contains(hardware, "goldfish") ||
                                contains(hardware, "ranchu");
        return isEmulator ? "emulator" : "physical";
    } catch (const Error&) {
        return "physical";
    }
}

std::string DeviceInfoCollector::DetectDeviceTier() {
    const DeviceFacts& device = Device::facts();
    if (device.processorCount >= 8 && device.systemMemoryMegabytes >= 8192) {
        return "high";
    }
    return device.processorCount > 4 && device.systemMemoryMegabytes > 3072 ? "mid" : "low";
}

void SessionManager::onCreate() {
    std::string id = replaceAll(newGuid(), "-", "").substr(0, 16);
    const std::lock_guard lock(processWide<RunFactsMutex>());
    CurrentSessionId = std::move(id);
}

void SessionManager::onQuit() {
    OOMTracker::MarkNormalExit();
}

ErrorData reportOfEarlierRun(std::string type, std::string message) {
    const std::lock_guard lock(processWide<RunFactsMutex>());
    return {.type = std::move(type),
            .message = std::move(message),
            .timestamp = Time::unixMilliseconds(),
            .appVersion = Application::facts().version,
            .deviceTier = DeviceInfoCollector::DeviceTier,
            .deviceType = DeviceInfoCollector::DeviceType,
            .platform = std::string(nameOf(Application::platform())),
            .deviceModel = Device::facts().model,
            .osVersion = Device::facts().operatingSystem,
            .sessionId = "unknown"};
}

ErrorData reportOfThisRun(std::string type, std::string message) {
    ErrorData data = reportOfEarlierRun(std::move(type), std::move(message));
    if (isMainThread()) {
        data.sceneName = Scene::name();
    }
    const std::lock_guard lock(processWide<RunFactsMutex>());
    if (!SessionManager::CurrentSessionId.empty()) {
        data.sessionId = SessionManager::CurrentSessionId;
    }
    return data;
}

}  // namespace hollin
