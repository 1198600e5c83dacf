/*
 * Answers the scripts' questions about network, clock, memory, battery and storage. Some answers
 * come from the engine or the managers; the last five go through `askHost`, which calls a static
 * Java method and puts a fallback in place of a failed answer.
 */
#include "core/ip_manager.h"
#include "core/system_info_manager.h"
#include "diagnostics/slog.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/java_bridge.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// `Fact` is deduced from the fallback, so the fallback also decides which type of answer is
// accepted: with 100, the host must return an int. An answer of another type makes `get_if` give
// null, which counts as a failure.
template <class Fact>
Fact askHost(const std::string& method, Fact fallback, const JavaArguments& arguments = {}) {
    try {
        JavaBridge& host = JavaBridge::current();
        const JavaValue answer = host.callStatic(host.findClass("com.zek.Platform"), method, arguments);
        return required(std::get_if<Fact>(&answer), "the answer");
    } catch (const Error& error) {
        SLog::warn(method + ": " + summaryOf(error));
        return fallback;
    }
}

}  // namespace

NetWorkType LuaHelper::mCurNetworkType = NetWorkType::WiFi;

std::string LuaHelper::getIpAddress() {
    return IPManager::GetIP(ADDRESSFAM::IPv4).value_or("");
}

int LuaHelper::internetReachability() {
    // Passes on the engine's own numbering, so reordering that enumeration would change what
    // scripts receive.
    return static_cast<int>(Device::reachability());
}

int LuaHelper::getNetType() {
    switch (Device::reachability()) {
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return 0;
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return 1;
        default:
            return -1;
    }
}

int LuaHelper::GetNetWorkType() {
    return static_cast<int>(SystemInfoManager::Instance().GetNetWorkType());
}

bool LuaHelper::IsWifi() {
    return Device::reachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

int LuaHelper::getTimeZoneOffset() {
    constexpr int secondsPerHour = 3600;
    // Integer division drops the part of an hour, towards zero: 19800 seconds (UTC+5:30) give 5,
    // and -12600 give -3.
    return Time::localNow().utcOffsetSeconds / secondsPerHour;
}

int LuaHelper::GetSystemMemorySize() {
    return Device::facts().systemMemoryMegabytes;
}

std::string LuaHelper::GetOperatingSystem() {
    return Device::facts().operatingSystem;
}

int LuaHelper::getWifiSignalStrength(int levelCount) {
    // The count serves twice, as the fallback and as the Java method's only argument.
    return askHost("getWifiSignalStrength", levelCount, {levelCount});
}

int LuaHelper::getBatteryLevel() {
    return askHost("getBatteryLevel", 100);
}

int LuaHelper::getAvailMemory() {
    return askHost("getAvailMemory", 0);
}

int LuaHelper::getTotalMemory() {
    return askHost("getTotalMemory", 0);
}

std::string LuaHelper::getStorgePath() {
    return askHost("getStorgePath", Application::facts().persistentDataPath);
}

}  // namespace hollin
