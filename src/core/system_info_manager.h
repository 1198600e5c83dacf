#pragma once

#include <string>

#include "base/shapes.h"
#include "core/singleton.h"

namespace hollin {

enum class NetWorkType { None, Mobile, WiFi, NetworkCutDown };

/// Answers questions about the device.
class SystemInfoManager : public Singleton<SystemInfoManager> {
public:
    static inline NetWorkType mCurNetworkType = NetWorkType::WiFi;

    /// In megabytes.
    int GetSystemMemorySize() const;
    std::string GetOperatingSystem() const;
    Rect GetScreenSizeDelta() const;

    /// Asks the device; `mCurNetworkType` plays no part.
    NetWorkType GetNetWorkType() const;
    void setCurNetworkType(NetWorkType type) { mCurNetworkType = type; }
};

}  // namespace hollin
