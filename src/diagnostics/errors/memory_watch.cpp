#include "diagnostics/errors/memory_watch.h"

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "diagnostics/errors/error_storage.h"
#include "diagnostics/errors/run_facts.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/memory.h"

namespace hollin {
namespace {

constexpr std::int64_t bytesPerMegabyte = 1 << 20;

std::int64_t criticalMegabytesOf(std::string_view tier) {
    if (tier == "low") {
        return 800;
    }
    return tier == "high" ? 1800 : 1200;
}

void raiseFlag(const std::string& path) {
    replaceFile(path, Time::utcNow().format("yyyy-MM-ddTHH:mm:ss.fffffffZ"));
}

}  // namespace

void MemoryMonitor::onEnable() {
    _effectiveCriticalMB = criticalMegabytesOf(DeviceInfoCollector::DeviceTier);
    sampling_ = startRoutine(sampleLoop());
}

Routine MemoryMonitor::sampleLoop() {
    while (true) {
        co_await seconds(_sampleInterval);
        TakeSample();
    }
}

void MemoryMonitor::TakeSample() {
    const std::int64_t totalMB = Memory::totalReservedBytes() / bytesPerMegabyte;
    if (totalMB < _effectiveCriticalMB) {
        return;
    }
    ErrorData data =
        reportOfThisRun("MemoryCritical", formatText("内存 {0}MB 超过阈值 {1}MB", totalMB, _effectiveCriticalMB));
    data.detail = concat("{\"totalMB\":", totalMB, "}");
    ErrorStorage::Save(std::move(data));
    Memory::releaseUnused();
}

std::string OOMTracker::WarningFlagPath() {
    return joinPath(Application::facts().persistentDataPath, "memory_warning.flag");
}

std::string OOMTracker::NormalExitFlagPath() {
    return joinPath(Application::facts().persistentDataPath, "normal_exit.flag");
}

void OOMTracker::onEnable() {
    Application::lowMemory().add(&OnLowMemory);
    CheckOOMKill();
}

void OOMTracker::onDisable() {
    Application::lowMemory().remove(&OnLowMemory);
}

void OOMTracker::CheckOOMKill() {
    if (fileExists(WarningFlagPath()) && !fileExists(NormalExitFlagPath())) {
        ErrorData data = reportOfEarlierRun("iOS_OOM_Kill", "应用可能因内存不足被系统终止");
        data.platform = "iOS";
        ErrorStorage::Save(std::move(data));
        removeFile(WarningFlagPath());
    }
    removeFile(NormalExitFlagPath());
}

void OOMTracker::OnLowMemory() {
    raiseFlag(WarningFlagPath());
    Memory::releaseUnused();
}

void OOMTracker::MarkNormalExit() {
    raiseFlag(NormalExitFlagPath());
    removeFile(WarningFlagPath());
}

}  // namespace hollin
