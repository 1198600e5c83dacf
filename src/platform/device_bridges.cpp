/*
 * Forwards requests for device data and actions to two Java classes, each bound on the first
 * GetInstance. C_DeviceInfo asks through static methods of its class and C_DevicesAgent through
 * methods of a fetched singleton, so the binding has to come before a request that reaches the
 * host.
 */
#include "platform/device_bridges.h"

#include "engine/host/log.h"

namespace hollin {

C_DeviceInfo& C_DeviceInfo::GetInstance() {
    return *startedOnce(instance, [](C_DeviceInfo& made) { made.S_Init(); });
}

void C_DeviceInfo::S_Init() {
    // Returning normally still lets startedOnce keep the instance, so a later GetInstance does not
    // try to bind again.
    if (!isUse || !JavaBridge::current().hasHost()) {
        return;
    }
    const std::string heading = std::string(33, '+') + plugin_.className();
    Log::info(heading + "   ___________");
    plugin_.bindSingleton();
    Log::info(heading + " 获取成功_____________");
}

std::string C_DeviceInfo::imei() const {
    Log::info("获取..............imei.");
    return ask("get_imei");
}

std::shared_ptr<C_DevicesAgent> C_DevicesAgent::GetInstance() {
    return startedOnce(_instance, [](C_DevicesAgent& made) { made.Init(); });
}

void C_DevicesAgent::Init() {
    Log::info("获取设备信息.....................Init 初始化：");
    // There is no host check here: a failed binding throws out of GetInstance, and the next call
    // starts afresh.
    plugin_.bindSingleton();
}

std::string C_DevicesAgent::getPhoneOaid() const {
    const std::string oaid = ask("getPhoneOaid");
    Log::info("getPhoneOaid == " + oaid);
    return oaid;
}

std::string C_DevicesAgent::getPhoneImei() const {
    const std::string imei = ask("getPhoneIMEI");
    Log::info("getPhoneImei == " + imei);
    return imei;
}

void C_DevicesAgent::AliLogin() const {
    Log::info("AliLogin");
    plugin_.call("AliLogin");
}

void C_DevicesAgent::Share(const std::string& shareData) const {
    Log::info("Share:" + shareData);
    plugin_.call("Share", {shareData});
}

}  // namespace hollin
