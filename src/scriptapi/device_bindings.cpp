#include "binding/registry.h"
#include "core/system_info_manager.h"
#include "scriptapi/lua_helper.h"

namespace hollin {

void describeHelperDevice(Registry& registry, ClassBuilder<LuaHelper> type) {
    registry.enumeration<NetWorkType>("NetWorkType", {{"None", NetWorkType::None},
                                                      {"Mobile", NetWorkType::Mobile},
                                                      {"WiFi", NetWorkType::WiFi},
                                                      {"NetworkCutDown", NetWorkType::NetworkCutDown}});
    type.staticProperty<&LuaHelper::IsWifi>("IsWifi")
        .function<&LuaHelper::internetReachability>("internetReachability")
        .function<&LuaHelper::getNetType>("getNetType")
        .function<&LuaHelper::GetNetWorkType>("GetNetWorkType")
        .function<&LuaHelper::setCurNetworkType>("setCurNetworkType", "type")
        .function<&LuaHelper::getIpAddress>("getIpAddress")
        .function<&LuaHelper::getTimeZoneOffset>("getTimeZoneOffset")
        .function<&LuaHelper::GetSystemMemorySize>("GetSystemMemorySize")
        .function<&LuaHelper::GetOperatingSystem>("GetOperatingSystem")
        .function<&LuaHelper::getWifiSignalStrength>("getWifiSignalStrength", "levelCount")
        .function<&LuaHelper::getBatteryLevel>("getBatteryLevel")
        .function<&LuaHelper::getAvailMemory>("getAvailMemory")
        .function<&LuaHelper::getTotalMemory>("getTotalMemory")
        .function<&LuaHelper::getStorgePath>("getStorgePath");
}

}  // namespace hollin
