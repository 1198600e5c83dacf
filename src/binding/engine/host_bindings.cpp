/*
 * Registers the script names for application and device facts, clocks, random numbers, stored
 * settings and logging. Control enters at describeHost, which passes one Registry through three
 * helpers and then adds the log functions itself. Many entries bind a C++ static straight to a
 * script name; small function templates adapt the ones that have another shape, such as a member
 * of a facts struct or a value to be logged as text. The script name often differs from the C++
 * one, so a rename on one side leaves the other as it was.
 */
#include "binding/registry.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "engine/host/stored_settings.h"

namespace hollin {
namespace {

// Turns one data member of the facts struct into a function of its own, which can then be given as
// a template argument like any other static getter. `applicationFact<&ApplicationFacts::version>`
// calls Application::facts() on each read and takes `version` from the result. The plain `auto`
// return type yields a value, never a reference into the struct.
template <auto member>
auto applicationFact() {
    return Application::facts().*member;
}

// Does for the device's facts what applicationFact does for the application's. The member pointer
// is part of the type, so each fact gets its own function address.
template <auto member>
auto deviceFact() {
    return Device::facts().*member;
}

// The log type is a template argument, so the three instances share one signature, with a single
// value parameter, and differ in the type they pass on.
template <LogType type>
void logValue(Any value) {
    // Absence is tested first, so text() is not called on an absent value; such a value is logged
    // as the word nil.
    Log::write(type, value.isAbsent() ? "nil" : value.text());
}

void describeApplication(Registry& registry) {
    registry.enumeration<RuntimePlatform>("QuarlEngine.RuntimePlatform",
                                          {{"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                           {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                           {"Android", RuntimePlatform::Android}});
    registry.enumeration<NetworkReachability>(
        "QuarlEngine.NetworkReachability",
        {{"NotReachable", NetworkReachability::NotReachable},
         {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
         {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}});
    // Entries wrapped in applicationFact read the facts struct, and the rest name a static
    // directly. `internetReachability` comes from Device although scripts find it on Application.
    registry.statics<Application>("QuarlEngine.Application")
        .staticProperty<&Application::platform>("platform")
        .staticProperty<&applicationFact<&ApplicationFacts::dataPath>>("dataPath")
        .staticProperty<&applicationFact<&ApplicationFacts::persistentDataPath>>("persistentDataPath")
        .staticProperty<&Application::streamingAssetsPath>("streamingAssetsPath")
        .staticProperty<&applicationFact<&ApplicationFacts::version>>("version")
        .staticProperty<&applicationFact<&ApplicationFacts::identifier>>("identifier")
        .staticProperty<&applicationFact<&ApplicationFacts::productName>>("productName")
        .staticProperty<&Application::targetFrameRate>("targetFrameRate")
        .staticProperty<&Application::isFocused>("isFocused")
        .staticProperty<&Device::reachability>("internetReachability")
        .function<&Application::quit>("Quit");
    // Scripts know Device as SystemInfo, and some facts change name too: `model` becomes
    // `deviceModel`. `systemMemorySize` is in megabytes, which the script name no longer says.
    registry.statics<Device>("QuarlEngine.SystemInfo")
        .staticProperty<&deviceFact<&DeviceFacts::model>>("deviceModel")
        .staticProperty<&deviceFact<&DeviceFacts::name>>("deviceName")
        .staticProperty<&deviceFact<&DeviceFacts::uniqueIdentifier>>("deviceUniqueIdentifier")
        .staticProperty<&deviceFact<&DeviceFacts::operatingSystem>>("operatingSystem")
        .staticProperty<&deviceFact<&DeviceFacts::processorType>>("processorType")
        .staticProperty<&deviceFact<&DeviceFacts::processorCount>>("processorCount")
        .staticProperty<&deviceFact<&DeviceFacts::systemMemoryMegabytes>>("systemMemorySize");
}

void describeClocks(Registry& registry) {
    // `timeScale` names a getter and a setter, so a script's write goes through
    // Time::setTimeScale.
    registry.statics<Time>("QuarlEngine.Time")
        .staticProperty<&Time::time>("time")
        .staticProperty<&Time::deltaTime>("deltaTime")
        .staticProperty<&Time::unscaledTime>("unscaledTime")
        .staticProperty<&Time::unscaledDeltaTime>("unscaledDeltaTime")
        .staticProperty<&Time::fixedDeltaTime>("fixedDeltaTime")
        .staticProperty<&Time::timeScale, &Time::setTimeScale>("timeScale")
        .staticProperty<&Time::frameCount>("frameCount")
        .staticProperty<&Time::realtimeSinceStartup>("realtimeSinceStartup");
    // `&Random::range` alone would be ambiguous, so overload<> picks one by its parameter types.
    // The float form becomes Range and the int form RangeInt, which leaves the choice to the
    // script's call and not to the kind of number passed.
    registry.statics<Random>("QuarlEngine.Random")
        .staticProperty<&Random::value>("value")
        .function<&Random::seed>("InitState", "value")
        .function<overload<float, float>(&Random::range)>("Range", "low, high")
        .function<overload<int, int>(&Random::range)>("RangeInt", "low, high");
}

void describeStoredSettings(Registry& registry) {
    // A `defaults` call belongs to the function registered just before it and fills its last
    // parameters, so the order of this chain matters. After `.defaults(0)`, GetInt("k") runs as
    // getInt("k", 0).
    registry.statics<StoredSettings>("QuarlEngine.StoredSettings")
        .function<&StoredSettings::getInt>("GetInt", "key, fallback")
        .defaults(0)
        .function<&StoredSettings::getFloat>("GetFloat", "key, fallback")
        .defaults(0)
        .function<&StoredSettings::getString>("GetString", "key, fallback")
        .defaults("")
        .function<&StoredSettings::setInt>("SetInt", "key, value")
        .function<&StoredSettings::setFloat>("SetFloat", "key, value")
        .function<&StoredSettings::setString>("SetString", "key, value")
        .function<&StoredSettings::hasKey>("HasKey", "key")
        .function<&StoredSettings::deleteKey>("DeleteKey", "key")
        .function<&StoredSettings::deleteAll>("DeleteAll")
        .function<&StoredSettings::save>("Save");
}

}  // namespace

// The one function here with external linkage; the helpers above sit in the unnamed namespace and
// can be reached only through it.
void describeHost(Registry& registry) {
    describeApplication(registry);
    describeClocks(registry);
    describeStoredSettings(registry);
    // Scripts know Log as Debug. A further log type needs one more logValue instance and a script
    // name for it.
    registry.statics<Log>("QuarlEngine.Debug")
        .staticProperty<&Log::enabled, &Log::setEnabled>("logEnabled")
        .function<&logValue<LogType::Log>>("Log", "value")
        .function<&logValue<LogType::Warning>>("LogWarning", "value")
        .function<&logValue<LogType::Error>>("LogError", "value");
}

}  // namespace hollin
