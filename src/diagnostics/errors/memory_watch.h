#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace hollin {

/// Samples the memory in use. When that is too much for the device's tier, it queues a report and frees what it can.
class MemoryMonitor final : public Component {
public:
    void TakeSample();

private:
    void onEnable() override;
    void onDisable() override { sampling_.stop(); }

    Routine sampleLoop();

    float _sampleInterval = 30;
    std::int64_t _effectiveCriticalMB = 0;
    RoutineHandle sampling_;
};

/// iOS ends a process that uses too much memory without a word. A run that got a low-memory warning and never quit is
/// taken for such an end; two flag files carry that to the next start.
class OOMTracker final : public Component {
public:
    static std::string WarningFlagPath();
    static std::string NormalExitFlagPath();

    static void CheckOOMKill();
    static void OnLowMemory();
    static void MarkNormalExit();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace hollin
