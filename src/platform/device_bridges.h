/*
 * Exposes a Java host's device identifiers and memory figures as typed C++ getters. Two of the
 * classes are singletons that bind their Java class in GetInstance, while the static memory
 * getters bind theirs on first use. Each class funnels its queries through a private ask, and
 * javaAs then checks the type of the answer, with Java's null becoming an empty text or zero.
 */
#pragma once

#include "platform/java_plugin.h"

namespace hollin {

/// The identifiers of the device, as the host knows them.
class C_DeviceInfo {
public:
    // Read in S_Init alone, so it has to be cleared before the first GetInstance to have an
    // effect.
    static inline bool isUse = true;

    static C_DeviceInfo& GetInstance();

    /// Binds nothing without a Java host. The getters that need one fail then.
    void S_Init();

    // Answered without the host, so it works even when nothing is bound.
    std::string idfa() const { return {}; }
    std::string imei() const;
    std::string oaid() const { return ask("get_oaid"); }
    std::string android_id() const { return ask("get_android_id"); }
    std::string mac() const { return ask("get_mac"); }
    // The host has to answer with an int, which is then widened; a Java float or double would be a
    // JavaError.
    double use_memory() const { return javaAs<int>(plugin_.callStatic("use_memory")); }

private:
    std::string ask(const std::string& method) const { return javaAs<std::string>(plugin_.callStatic(method)); }

    static inline std::shared_ptr<C_DeviceInfo> instance;

    JavaPlugin plugin_{"C_DeviceInfo", "com.vobrik.common.devices.C_DeviceInfo"};
};

/// The older way to the device's identifiers, which the scripts drive.
class C_DevicesAgent final : public AnyObject {
public:
    static std::shared_ptr<C_DevicesAgent> GetInstance();

    void Init();

    std::string getPhoneOaid() const;
    std::string getPhoneImei() const;
    std::string getPhoneAndroidId() const { return ask("getAndroidId"); }
    std::string getUserAgent() const { return ask("getUserAgent"); }
    std::string getIP() const { return ask("getIP"); }
    std::string getIMSI() const { return ask("getIMSI"); }
    std::string getMacAddress() const { return ask("getMacAddress"); }

    void Return2Box() const { plugin_.call("Return2Box"); }
    void SendData(const std::string& /*data*/) const {}
    void AliLogin() const;
    void Share(const std::string& shareData) const;

private:
    // Needs the singleton that Init fetches, unlike the ask of C_DeviceInfo, which needs just the
    // class.
    std::string ask(const std::string& method) const { return javaAs<std::string>(plugin_.call(method)); }

    static inline std::shared_ptr<C_DevicesAgent> _instance;

    JavaPlugin plugin_{"C_DevicesAgent", "com.talmo.deviceutils.DevicesUtils"};
};

/// The host's memory figures.
class Vobrik_Memory {
public:
    static std::string S_GetMemoryInfo() { return javaAs<std::string>(ask("S_GetMemoryInfo")); }
    static std::string getMemoryInfo() { return javaAs<std::string>(ask("getMemoryInfo")); }
    static float getCurrentProcessMemory() { return javaAs<float>(ask("getCurrentProcessMemory")); }
    static float getSystemTotalMemory() { return javaAs<float>(ask("getSystemTotalMemory")); }

private:
    // bound() looks the class up if that has not succeeded yet, so no start call is needed and a
    // failed lookup is tried again on the next query.
    static JavaValue ask(const std::string& method) { return plugin_.bound().callStatic(method); }

    static inline JavaPlugin plugin_{"Vobrik_Memory", "com.vobrik.common.devices.C_Memory"};
};

}  // namespace hollin
