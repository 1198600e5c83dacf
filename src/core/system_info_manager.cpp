/*
 * Answers each question afresh from the engine's Device and Screen, keeps no copy, and translates
 * the engine's reachability into NetWorkType.
 */
#include "core/system_info_manager.h"

#include "engine/host/device.h"
#include "engine/render/screen.h"

namespace hollin {

int SystemInfoManager::GetSystemMemorySize() const {
    return Device::facts().systemMemoryMegabytes;
}

std::string SystemInfoManager::GetOperatingSystem() const {
    return Device::facts().operatingSystem;
}

Rect SystemInfoManager::GetScreenSizeDelta() const {
    return Rect::between({}, Screen::size());
}

NetWorkType SystemInfoManager::GetNetWorkType() const {
    switch (Device::reachability()) {
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return NetWorkType::Mobile;
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return NetWorkType::WiFi;
        case NetworkReachability::NotReachable:
            return NetWorkType::NetworkCutDown;
    }
    // Reached only for a value outside the three cases above; a device without a connection gives
    // NetworkCutDown, not None.
    return NetWorkType::None;
}

}  // namespace hollin
