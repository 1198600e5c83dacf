#pragma once

#include <string>
#include <vector>

#include "engine/host/java_bridge.h"

namespace hollin {

/// Starts a real Java VM in the test's process, with the stand-ins of tests/platform/java. The VM checks every use of
/// JNI, and whatever it finds fails the test.
class JavaHost {
public:
    JavaHost();
    JavaHost(const JavaHost&) = delete;
    ~JavaHost();

    /// The calls that the stand-ins got since the last time, such as "static com.sdk.API.Share(1, 'text')".
    std::vector<std::string> takeCalls() const;

    JavaValue callStatic(const std::string& className, const std::string& method, const JavaArguments& arguments) const;

    /// The proxy that a stand-in was last given.
    JavaReference proxyOf(const std::string& className) const;

    /// Both act as the host, and run the frame that delivers it.
    void send(const std::string& objectName, const std::string& method, const std::string& argument) const;
    void callBack(const JavaReference& proxy, const std::string& method, const JavaArguments& arguments) const;
};

}  // namespace hollin
