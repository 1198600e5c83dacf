#pragma once

#include <string>

#include "diagnostics/errors/error_data.h"
#include "engine/scene/component.h"

// What every report says about the device and the run. It is settled at start, while errors are already collected;
// any thread may make a report from it meanwhile.

namespace hollin {

class DeviceInfoCollector final : public Component {
public:
    static inline std::string DeviceType = "physical";
    static inline std::string DeviceTier = "mid";

    /// "emulator" or "physical"; the latter also when the Java host cannot say.
    static std::string DetectDeviceType();

    /// "low", "mid" or "high".
    static std::string DetectDeviceTier();

private:
    void onCreate() override;
};

/// Gives the run an id, and marks its normal end.
class SessionManager final : public Component {
public:
    static inline std::string CurrentSessionId;

    void onQuit() override;

private:
    void onCreate() override;
};

/// A report about this run. Only on the main thread does it name the scene.
ErrorData reportOfThisRun(std::string type, std::string message);

/// A report about how an earlier run ended, whose scene and session are not known.
ErrorData reportOfEarlierRun(std::string type, std::string message);

}  // namespace hollin
